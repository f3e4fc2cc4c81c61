// The "Volume" value-entry dialog: a liquid volume and its unit fill the Volume table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kLiquid1{
    .name = "Liquid1",
    .caption = "Volume",
    .width = 1890,
    .height = 6900,
    .topEdge = true,
    .menus = Menus::WindowOnly,
    .controls = join<ControlDef>({
        // Text1 reaches beyond the window's right edge.
        {{Kind::Label, "Enter", "Enter Value:", 0, 0, 1095, 255},
         {Kind::TextBox, "Text1", "", 1200, 0, 975, 285},
         {Kind::Label, "Label8", "English:", 360, 360, 735, 255}},
        optionRows(liquidRows().first(6), 600),
        {{Kind::Label, "Label15", "Metric:", 360, 3360, 615, 255}},
        optionRows(liquidRows().subspan(6), 3600),
        {{Kind::Button, "Command2", "OK", 120, 5640, 735, 375},
         {Kind::Button, "Command1", "Cancel", 960, 5640, 735, 375, CancelButton}},
    }),
    .lines = join<LineDef>({
        frameLines({0, 480, 1560, 3120, 240, 1080}, FrameTrace::LeftFirst, {"Line1", "Line2", "Line3", "Line4", "Line5"}),
        frameLines({0, 3480, 1560, 5400, 240, 1080}, FrameTrace::LeftFirst, {"Line6", "Line7", "Line8", "Line9", "Line10"}),
    }),
    .focus = "Text1",
    .closeControl = "Command1",
    .captions = {{"Text1", "Enter"}},
};

}  // namespace

void registerLiquid1() {
    registerWindow("Liquid1", [] { return makeEntryDialog(kLiquid1, {"Liquid", liquidVolume, liquidRows()}); });
}

}  // namespace calcora
