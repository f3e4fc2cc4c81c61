// The Circle Angles/Arcs window "Circl": three angle formulas on a panel of two rows.
#include "formulas/circle.h"

#include "formulas/compact.h"
#include "formulas/core/circle.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const CompactLayout kLayout{.rows = 2, .closeFlags = CancelButton};

const FormDef kCircleAngles{
    .name = "Circl",
    .caption = "Circle Angles/Arcs",
    .width = 3990,
    .height = 4245,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = compactControls(kLayout,
                                {
                                    {Kind::Button, "Command1", "Secants", 360, 240, 1215, 495, WordWrap},
                                    {Kind::Button, "Command6", "Inscribed Angle", 2280, 240, 1215, 495, WordWrap},
                                    {Kind::Button, "Command5", "Intersecting Chord", 1200, 960, 1455, 495, WordWrap},
                                }),
    .lines = compactLines(kLayout),
    .tabOrder = {"Command7", "Command5", "Command6", "Command1"},
    .focus = "Command7",
    .closeControl = "Command7",
    .print = PrintStyle::Line,
    .exportLines = compactExport(kLayout),
    .captions = compactCaptions(kLayout),
};

const PanelDef kPanel = compactPanel(kLayout);

ChildWindow* makeCircleAngles() {
    auto* w = new ChildWindow(kCircleAngles);
    wireFormulas(*w, kPanel, circleFormulas());
    return w;
}

}  // namespace

void registerCircleAngles() { registerWindow("Circl", makeCircleAngles); }

}  // namespace calcora
