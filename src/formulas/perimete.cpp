// The Perimeter window "Perimeter": the Area window's controls and panel at its own
// positions, running the perimeter formulas.
#include "formulas/perimete.h"

#include "formulas/area.h"
#include "formulas/core/outlines.h"
#include "formulas/core/perimete.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kPerimeter{
    .name = "Perimeter",
    .caption = "Perimeter",
    .width = 5835,
    .height = 6615,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls =
        {
            // Frame headings.
            {Kind::Label, "Label1", "Quadrilaterals", 720, 0, 1215, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label5", "Triangles", 4440, 0, 855, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label21", "Other", 4440, 4800, 495, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label11", "Answer", 720, 4800, 615, 255, NoFlags, kSansSerif825},
            // The shape names: the click targets of the diagram.
            {Kind::Label, "Label6", "   Trapezoid", 1080, 480, 1455, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label7", "  Parallelogram", 960, 1560, 1455, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label9", "Rectangle", 480, 2760, 975, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label8", "  Rhombus", 2280, 2760, 975, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label10", " Square", 600, 3960, 735, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label3", "Scalene", 4320, 720, 735, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label2", "Isosceles", 4320, 2160, 855, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label4", "Equilateral", 4320, 3360, 975, 255, Clickable, kSansSerif825},
            // The formula panel.
            {Kind::Label, "Label12", "", 240, 5040, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label16", "", 1080, 5040, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label15", "", 240, 5280, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label19", "", 1080, 5280, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label14", "", 240, 5520, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label18", "", 1080, 5520, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label13", "", 240, 5760, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label17", "", 1080, 5760, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Formula", "Formula:", 2160, 5040, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label22", "", 2160, 5280, 1455, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label23", "Answer:", 2160, 5520, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label20", "", 2160, 5760, 1455, 255, Result, kSansSerif825},
            {Kind::Button, "Command1", "Circle", 4200, 5040, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command2", "Close", 4200, 5760, 975, 375, CancelButton, kSansSerif825},
        },
    .lines = Outlines()
                 .frame(120, 120, 3720, 4680, 600, 2040)     // Quadrilaterals: Line1 to Line5
                 .frame(3960, 120, 5640, 4680, 4440, 5280)   // Triangles: Line6 to Line10
                 .frame(3960, 4920, 5400, 5520, 4440, 5040)  // Other: Line11 to Line15
                 .frame(120, 4920, 3720, 6120, 600, 1440)    // Answer: Line16 to Line20
                 .polygon({{960, 360}, {2640, 360}, {3120, 960}, {480, 960}})      // trapezoid
                 .polygon({{720, 1440}, {3000, 1440}, {2520, 1920}, {240, 1920}})  // parallelogram
                 .box(240, 2640, 1455, 615)                                        // rectangle
                 .polygon({{2400, 2640}, {3600, 2640}, {3000, 3240}, {1800, 3240}})  // rhombus
                 .box(480, 3840, 975, 735)                                           // square
                 .polygon({{5160, 240}, {4080, 720}, {5040, 1680}})                  // scalene
                 .polygon({{4800, 1560}, {4080, 2520}, {5400, 2520}})                // isosceles
                 .polygon({{4800, 2640}, {4080, 3720}, {5520, 3720}})                // equilateral
                 .line(1800, 1080, 1800, 1320)                                       // trapezoid to parallelogram
                 .line(1680, 2040, 1080, 2520)                                       // parallelogram to rectangle
                 .line(1800, 2040, 2400, 2520)                                       // parallelogram to rhombus
                 .line(960, 3360, 960, 3720),                                        // rectangle to square
    .tabOrder = {"Command1", "Command2"},
    .focus = "Command1",
    .closeControl = "Command2",
    .print = PrintStyle::Line,
    .exportLines =
        {
            {L("Label12"), L("Label16"), L("Formula")},
            {L("Label15"), L("Label19"), L("Label22")},
            {L("Label14"), L("Label18"), L("Label23")},
            {L("Label13"), L("Label17"), L("Label20")},
        },
    .captions = {{"Label16", "Label12"}, {"Label19", "Label15"}, {"Label18", "Label14"}, {"Label17", "Label13"},
                 {"Label20", "Label23"}},
};

ChildWindow* makePerimeter() {
    auto* w = new ChildWindow(kPerimeter);
    wireFormulas(*w, kShapePanel, perimeterFormulas());
    return w;
}

}  // namespace

void registerPerimeter() { registerWindow("Perimeter", makePerimeter); }

}  // namespace calcora
