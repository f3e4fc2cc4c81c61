// The Price/Money window "Price": six money formulas on the formula panel.
#include "formulas/price.h"

#include "formulas/core/outlines.h"
#include "formulas/core/price.h"
#include "formulas/panel.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kPrice{
    .name = "Price",
    .caption = "Price/Money",
    .width = 3990,
    .height = 4350,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls =
        {
            {Kind::Label, "Formula", "Formulas", 720, 0, 855, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command1", "Commission", 360, 360, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command6", "Discount", 360, 720, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command5", "Tax", 360, 1080, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command4", "Interest", 1800, 360, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command3", "Unit Pricing", 1800, 720, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Button, "Command2", "Markup", 1800, 1080, 1095, 375, NoFlags, kSansSerif825},
            {Kind::Label, "Label4", "Answer", 720, 1680, 615, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label12", "", 240, 1920, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label16", "", 1080, 1920, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label15", "", 240, 2400, 735, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label19", "", 1080, 2400, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label14", "", 240, 2880, 855, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label18", "", 1080, 2880, 975, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label3", "Formula:", 2160, 1920, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label22", "", 2160, 2160, 1455, 375, WordWrap, kSansSerif825},
            {Kind::Label, "Label1", "Answer:", 2160, 2520, 735, 255, NoFlags, kSansSerif825},
            {Kind::Label, "Label20", "", 2160, 2880, 1455, 255, NoFlags, kSansSerif825},
            {Kind::Button, "Command7", "Close", 1320, 3480, 1215, 375, NoFlags, kSansSerif825},
        },
    // The "Formulas" and "Answer" frames, their top edges broken for the headings.
    .lines = Outlines()
                 .frame(120, 120, 3720, 1560, 600, 1560)    // Formulas: Line1 to Line5
                 .frame(120, 1800, 3720, 3360, 600, 1440),  // Answer: Line6 to Line10
    .tabOrder = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"},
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

const PanelDef kPricePanel{
    .rows = {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}},
    .clearOrder = {"Label12", "Label15", "Label14", "Label16", "Label19", "Label18", "Label20"},
    .formulaTextLabel = "Label22",
    .answerLabel = "Label20",
};

ChildWindow* makePrice() {
    auto* w = new ChildWindow(kPrice);
    wireFormulas(*w, kPricePanel, priceFormulas());
    return w;
}

}  // namespace

void registerPrice() { registerWindow("Price", makePrice); }

}  // namespace calcora
