// The "Weight" value-entry dialog: a weight and its unit fill the Weight table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kWeight1{
    .name = "Weight1",
    .caption = "Weight",
    .width = 2340,
    .height = 5025,
    .topEdge = true,
    .menus = Menus::WindowOnly,
    .controls = join<ControlDef>({
        {{Kind::Label, "Enter", "Enter Value:", 0, 0, 1095, 255},
         {Kind::TextBox, "Text1", "", 1200, 0, 975, 285},
         {Kind::Label, "Label8", "English:", 360, 360, 735, 255}},
        optionRows(weightRows().first(4), 600),
        {{Kind::Label, "Label15", "Metric:", 360, 1800, 615, 255}},
        optionRows(weightRows().subspan(4), 2040),
        {{Kind::Button, "Command2", "OK", 120, 4200, 735, 375},
         {Kind::Button, "Command1", "Cancel", 1320, 4200, 735, 375, CancelButton}},
    }),
    .lines = join<LineDef>({
        frameLines({0, 480, 1560, 1680, 240, 1080}, FrameTrace::LeftFirst, {"Line1", "Line2", "Line3", "Line4", "Line5"}),
        frameLines({0, 1920, 1560, 4080, 240, 1080}, FrameTrace::LeftFirst, {"Line6", "Line7", "Line8", "Line9", "Line10"}),
    }),
    .focus = "Text1",
    .closeControl = "Command1",
    .captions = {{"Text1", "Enter"}},
};

}  // namespace

void registerWeight1() {
    registerWindow("Weight1", [] { return makeEntryDialog(kWeight1, {"Weight", weight, weightRows()}); });
}

}  // namespace calcora
