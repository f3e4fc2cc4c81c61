// The Sine/Cosine/Tangent window "Sine": six side ratios on a panel of two rows.
#include "formulas/sin.h"

#include "formulas/core/outlines.h"
#include "formulas/core/sin.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kSine{
    .name = "Sine",
    .caption = "Sine/Cosine/Tangent",
    .width = 3990,
    .height = 4245,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls =
        {
            {Kind::Label, "Formula", "Formulas", 720, 0, 855, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command1", "Sine", 360, 360, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command6", "Cosine", 360, 720, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command5", "Tangent", 360, 1080, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command4", "Cosecant", 1800, 360, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command3", "Secant", 1800, 720, 975, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command2", "CoTangent", 1800, 1080, 975, 375, NoFlags, kSansSerif825},
            {Kind::Label, "Label4", "Answer", 720, 1680, 615, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label12", "", 240, 1920, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label16", "", 1080, 1920, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label15", "", 240, 2400, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label19", "", 1080, 2400, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label3", "Formula:", 2160, 1920, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label22", "", 2160, 2160, 1455, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label1", "Answer:", 2160, 2520, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label20", "", 2160, 2880, 1455, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command7", "Close", 1320, 3480, 1215, 375, NoFlags, kSansSerif825},
        },
    // The "Formulas" and "Answer" frames, their top edges broken for the headings.
    .lines = Outlines()
                 .frame(120, 120, 3720, 1560, 600, 1560)    // Formulas: Line1 to Line5
                 .frame(120, 1800, 3720, 3240, 600, 1440),  // Answer: Line6 to Line10
    .tabOrder = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"},
    .focus = "Command7",
    .closeControl = "Command7",
    .print = PrintStyle::Line,
    .exportLines =
        {
            {L("Label12"), L("Label16"), L("Label3")},
            {L("Label15"), L("Label19"), L("Label22")},
            {L("Label1")},
            {L("Label20")},
        },
};

const PanelDef kSinePanel{
    .rows = {{"Label12", "Label16"}, {"Label15", "Label19"}},
    .clearOrder = {"Label12", "Label15", "Label16", "Label19", "Label20"},
    .formulaTextLabel = "Label22",
    .answerLabel = "Label20",
};

ChildWindow* makeSine() {
    auto* w = new ChildWindow(kSine);
    wireFormulas(*w, kSinePanel, sineFormulas());
    return w;
}

}  // namespace

void registerSine() { registerWindow("Sine", makeSine); }

}  // namespace calcora
