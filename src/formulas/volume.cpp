// The Volume window "Volume": the formula buttons in a frame at the top, the
// three-row formula panel below, Close at the bottom.
#include "formulas/volume.h"

#include "formulas/core/outlines.h"
#include "formulas/core/volume.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const PanelDef kVolumePanel{
    .rows = {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}},
    .clearOrder = {"Label12", "Label15", "Label14", "Label16", "Label19", "Label18", "Label20"},
    .formulaTextLabel = "Label22",
    .answerLabel = "Label20",
};

const FormDef kVolume{
    .name = "Volume",
    .caption = "Volume",
    .width = 3990,
    .height = 4245,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls =
        {
            {Kind::Label, "Formula", "Formulas", 720, 0, 855, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label4", "Answer", 720, 1680, 615, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command1", "Cylinder", 360, 240, 1335, 495, WordWrap, kSansSerif825},
            {Kind::Button, "Command4", "Cube", 2160, 240, 1335, 495, WordWrap, kSansSerif825},
            {Kind::Button, "Command5", "Rectangular Prism", 360, 960, 1335, 495, WordWrap, kSansSerif825},
            {Kind::Button, "Command6", "Sphere", 2160, 960, 1335, 495, WordWrap, kSansSerif825},
            // The formula panel: name labels and the formula text have room for two lines.
            {Kind::Label, "Label12", "", 240, 1920, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label16", "", 1080, 1920, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label15", "", 240, 2400, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label19", "", 1080, 2400, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label14", "", 240, 2880, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label18", "", 1080, 2880, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label3", "Formula:", 2160, 1920, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label22", "", 2160, 2160, 1455, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label1", "Answer:", 2160, 2520, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label20", "", 2160, 2880, 1455, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command7", "Close", 1320, 3480, 1215, 375, NoFlags, kSansSerif825},
        },
    .lines = Outlines()
                 .frame(120, 120, 3720, 1560, 600, 1560)    // Formulas: Line1 to Line5
                 .frame(120, 1800, 3720, 3240, 600, 1440),  // Answer: Line6 to Line10
    .tabOrder = {"Command7", "Command4", "Command5", "Command6", "Command1"},
    .focus = "Command7",
    .closeControl = "Command7",
    .print = PrintStyle::Line,
    .exportLines =
        {
            {L("Label12"), L("Label16"), L("Label3")},
            {L("Label15"), L("Label19"), L("Label22")},
            {L("Label14"), L("Label18"), L("Label1")},
            {L("Label20")},
        },
};

ChildWindow* makeVolume() {
    auto* w = new ChildWindow(kVolume);
    wireFormulas(*w, kVolumePanel, volumeFormulas());
    return w;
}

}  // namespace

void registerVolume() { registerWindow("Volume", makeVolume); }

}  // namespace calcora
