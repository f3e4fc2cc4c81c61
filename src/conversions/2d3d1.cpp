// The "2D/3D-Square" value-entry dialog: fills the square half of the 2-D/3-D table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {
namespace {
const FormDef kDifferent1 = linearDialogForm("different1", "2D/3D-Square");
}  // namespace

void registerDifferent1() {
    registerWindow("different1",
                   [] { return makeEntryDialog(kDifferent1, {"different", squareMeasure, squareRows()}); });
}

}  // namespace calcora
