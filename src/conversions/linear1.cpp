// The "Linear" value-entry dialog: a length and its unit fill the Linear Measure table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {

FormDef linearDialogForm(std::string_view name, std::string_view caption) {
    const auto rows = linearRows();
    return {
        .name = name,
        .caption = caption,
        .width = 2340,
        .height = 6495,
        .topEdge = true,
        .menus = Menus::WindowOnly,
        .controls = join<ControlDef>({
            {{Kind::Label, "Enter", "Enter Value:", 0, 0, 1095, 255},
             {Kind::TextBox, "Text1", "", 1200, 0, 975, 285},
             {Kind::Label, "Label8", "English:", 360, 360, 735, 255}},
            optionRows(rows.first(10), 600),
            {{Kind::Label, "Label15", "Metric:", 360, 3360, 615, 255}},
            optionRows(rows.subspan(10), 3600),
            {{Kind::Button, "Command2", "OK", 120, 5640, 735, 375},
             {Kind::Button, "Command1", "Cancel", 1320, 5640, 735, 375, CancelButton}},
        }),
        .lines = join<LineDef>({
            frameLines({0, 480, 1560, 3120, 240, 1080}, FrameTrace::LeftFirst, {"Line1", "Line2", "Line3", "Line4", "Line5"}),
            frameLines({0, 3480, 1560, 5400, 240, 1080}, FrameTrace::LeftFirst, {"Line6", "Line7", "Line8", "Line9", "Line10"}),
        }),
        .focus = "Text1",
        .closeControl = "Command1",
        .captions = {{"Text1", "Enter"}},
    };
}

namespace {
const FormDef kLinear1 = linearDialogForm("Linear1", "Linear");
}  // namespace

void registerLinear1() {
    registerWindow("Linear1", [] { return makeEntryDialog(kLinear1, {"Linear", linearMeasure, linearRows()}); });
}

}  // namespace calcora
