// The Price/Money window "Price": six money formulas on the formula panel.
#include "formulas/price.h"

#include "formulas/compact.h"
#include "formulas/core/price.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const CompactLayout kLayout{.rows = 3, .answerBottom = 3360, .row3NameWidth = 855};

const FormDef kPrice{
    .name = "Price",
    .caption = "Price/Money",
    .width = 3990,
    .height = 4350,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = compactControls(kLayout,
                                {
                                    {Kind::Button, "Command1", "Commission", 360, 360, 1095, 375},
                                    {Kind::Button, "Command6", "Discount", 360, 720, 1095, 375},
                                    {Kind::Button, "Command5", "Tax", 360, 1080, 1095, 375},
                                    {Kind::Button, "Command4", "Interest", 1800, 360, 1095, 375},
                                    {Kind::Button, "Command3", "Unit Pricing", 1800, 720, 1095, 375},
                                    {Kind::Button, "Command2", "Markup", 1800, 1080, 1095, 375},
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

ChildWindow* makePrice() {
    auto* w = new ChildWindow(kPrice);
    wireFormulas(*w, kPanel, priceFormulas());
    return w;
}

}  // namespace

void registerPrice() { registerWindow("Price", makePrice); }

}  // namespace calcora
