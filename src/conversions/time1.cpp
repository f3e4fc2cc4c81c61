// The "Time" value-entry dialog: a span of time and its unit fill the Time table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {
namespace {

const FormDef kTim1{
    .name = "Tim1",
    .caption = "Time",
    .width = 2340,
    .height = 4125,
    .topEdge = true,
    .menus = Menus::WindowOnly,
    .controls = join<ControlDef>({
        {{Kind::Label, "Enter", "Enter Value:", 0, 0, 1095, 255},
         {Kind::TextBox, "Text1", "", 1200, 0, 975, 285}},
        optionRows(timeRows(), 600),
        {{Kind::Button, "Command2", "OK", 120, 3240, 735, 375},
         {Kind::Button, "Command1", "Cancel", 1320, 3240, 735, 375, CancelButton}},
    }),
    .tabOrder = {"Text1", "Command1", "Option13", "Option12", "Option9", "Option8", "Option7", "Option5", "Option4",
                 "Option3", "Option2", "Option1", "Command2"},
    .focus = "Text1",
    .closeControl = "Command1",
    .captions = {{"Text1", "Enter"}},
};

}  // namespace

void registerTim1() {
    registerWindow("Tim1", [] { return makeEntryDialog(kTim1, {"Tim", timeSpan, timeRows()}); });
}

}  // namespace calcora
