// The Sine/Cosine/Tangent window "Sine": six side ratios on a panel of two rows.
#include "formulas/sin.h"

#include "formulas/compact.h"
#include "formulas/core/sin.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const CompactLayout kLayout{.rows = 2};

const FormDef kSineCosineTangent{
    .name = "Sine",
    .caption = "Sine/Cosine/Tangent",
    .width = 3990,
    .height = 4245,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = compactControls(kLayout,
                                {
                                    {Kind::Button, "Command1", "Sine", 360, 360, 975, 375},
                                    {Kind::Button, "Command6", "Cosine", 360, 720, 975, 375},
                                    {Kind::Button, "Command5", "Tangent", 360, 1080, 975, 375},
                                    {Kind::Button, "Command4", "Cosecant", 1800, 360, 975, 375},
                                    {Kind::Button, "Command3", "Secant", 1800, 720, 975, 375},
                                    {Kind::Button, "Command2", "CoTangent", 1800, 1080, 975, 375},
                                }),
    .lines = compactLines(kLayout),
    .tabOrder = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"},
    .focus = "Command7",
    .closeControl = "Command7",
    .print = PrintStyle::Line,
    .exportLines = compactExport(kLayout),
    .captions = compactCaptions(kLayout),
};

const PanelDef kPanel = compactPanel(kLayout);

ChildWindow* makeSineCosineTangent() {
    auto* w = new ChildWindow(kSineCosineTangent);
    wireFormulas(*w, kPanel, sineFormulas());
    return w;
}

}  // namespace

void registerSineCosineTangent() { registerWindow("Sine", makeSineCosineTangent); }

}  // namespace calcora
