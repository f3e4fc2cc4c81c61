// The Area window "Area": frames of quadrilaterals and triangles whose shape names
// run the area formulas, the "Circle" button, and the formula panel.
#include "formulas/area.h"

#include "formulas/core/area.h"
#include "formulas/core/outlines.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {

const PanelDef kShapePanel{
    .rows = {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}},
    .clearOrder = {"Label12", "Label15", "Label14", "Label13", "Label16", "Label19", "Label18", "Label17", "Label20"},
    .formulaTextLabel = "Label22",
    .answerLabel = "Label20",
};

namespace {

const FormDef kArea{
    .name = "Area",
    .caption = "Area",
    .width = 5940,
    .height = 6615,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls =
        {
            // Frame headings.
            {Kind::Label, "Label1", "Quadrilaterals", 720, 0, 1215, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label5", "Triangles", 4440, 0, 855, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label21", "Other", 4560, 4440, 495, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label11", "Answer", 720, 4440, 615, 255, NoFlags, kSansSerif825},
            // The shape names: the click targets of the diagram.
            {Kind::Label, "Label6", "   Trapezoid", 1080, 480, 1455, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label7", "  Parallelogram", 960, 1320, 1455, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label9", "Rectangle", 480, 2520, 975, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label8", "  Rhombus", 2280, 2520, 975, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label10", " Square", 600, 3600, 735, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label3", "Scalene", 4320, 720, 735, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label2", "Isosceles", 4320, 2040, 855, 255, Clickable, kSansSerif825},
            {Kind::Label, "Label4", "Equilateral", 4320, 3240, 975, 255, Clickable, kSansSerif825},
            // The formula panel.
            {Kind::Label, "Label12", "", 240, 4680, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label16", "", 1080, 4680, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label15", "", 240, 4920, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label19", "", 1080, 4920, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label14", "", 240, 5160, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label18", "", 1080, 5160, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Label13", "", 240, 5400, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label17", "", 1080, 5400, 975, 255, Result, kSansSerif825},
            {Kind::Label, "Formula", "Formula:", 2160, 4680, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label22", "", 2160, 4920, 1455, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label23", "Answer:", 2160, 5160, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label20", "", 2160, 5400, 1455, 255, Result, kSansSerif825},
            {Kind::Button, "Command1", "Circle", 4320, 4680, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command2", "Close", 4320, 5400, 975, 375, CancelButton, kSansSerif825},
        },
    .lines = Outlines()
                 .frame(120, 120, 3720, 4320, 600, 2040)     // Quadrilaterals: Line1 to Line5
                 .frame(3960, 120, 5640, 4320, 4440, 5280)   // Triangles: Line6 to Line10
                 .frame(4080, 4560, 5520, 5160, 4560, 5160)  // Other: Line11 to Line15
                 .frame(120, 4560, 3720, 5760, 600, 1440)    // Answer: Line16 to Line20
                 .polygon({{960, 360}, {2640, 360}, {2880, 720}, {720, 720}})     // trapezoid
                 .polygon({{720, 1200}, {3000, 1200}, {2520, 1680}, {240, 1680}})  // parallelogram
                 .box(240, 2400, 1455, 615)                                        // rectangle
                 .polygon({{2400, 2400}, {3600, 2400}, {3000, 3000}, {1800, 3000}})  // rhombus
                 .box(480, 3480, 975, 735)                                           // square
                 .polygon({{5160, 240}, {4080, 720}, {5040, 1440}})                  // scalene
                 .polygon({{4800, 1440}, {4080, 2400}, {5400, 2400}})                // isosceles
                 .polygon({{4800, 2520}, {4080, 3600}, {5520, 3600}})                // equilateral
                 .line(1800, 840, 1800, 1080)                                        // trapezoid to parallelogram
                 .line(1680, 1800, 1080, 2280)                                       // parallelogram to rectangle
                 .line(1800, 1800, 2400, 2280)                                       // parallelogram to rhombus
                 .line(960, 3120, 960, 3480),                                        // rectangle to square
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

ChildWindow* makeArea() {
    auto* w = new ChildWindow(kArea);
    wireFormulas(*w, kShapePanel, areaFormulas());
    return w;
}

}  // namespace

void registerArea() { registerWindow("Area", makeArea); }

}  // namespace calcora
