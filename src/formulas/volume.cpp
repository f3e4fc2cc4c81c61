// The Volume window "Volume": the formula buttons in a frame at the top, the
// three-row formula panel below, Close at the bottom.
#include "formulas/volume.h"

#include "formulas/compact.h"
#include "formulas/core/volume.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const CompactLayout kLayout{.rows = 3};

const FormDef kVolume{
    .name = "Volume",
    .caption = "Volume",
    .width = 3990,
    .height = 4245,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = compactControls(kLayout,
                                {
                                    {Kind::Button, "Command1", "Cylinder", 360, 240, 1335, 495, WordWrap},
                                    {Kind::Button, "Command4", "Cube", 2160, 240, 1335, 495, WordWrap},
                                    {Kind::Button, "Command5", "Rectangular Prism", 360, 960, 1335, 495, WordWrap},
                                    {Kind::Button, "Command6", "Sphere", 2160, 960, 1335, 495, WordWrap},
                                }),
    .lines = compactLines(kLayout),
    .tabOrder = {"Command7", "Command4", "Command5", "Command6", "Command1"},
    .focus = "Command7",
    .closeControl = "Command7",
    .print = PrintStyle::Line,
    .exportLines = compactExport(kLayout),
    .captions = compactCaptions(kLayout),
};

const PanelDef kPanel = compactPanel(kLayout);

ChildWindow* makeVolume() {
    auto* w = new ChildWindow(kVolume);
    wireFormulas(*w, kPanel, volumeFormulas());
    return w;
}

}  // namespace

void registerVolume() { registerWindow("Volume", makeVolume); }

}  // namespace calcora
