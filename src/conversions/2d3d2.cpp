// The "2D/3D-Cubic" value-entry dialog: fills the cubic half of the 2-D/3-D table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "shell/windows.h"

namespace calcora {
namespace {
const FormDef kDifferent2 = linearDialogForm("different2", "2D/3D-Cubic");
}  // namespace

void registerDifferent2() {
    registerWindow("different2", [] { return makeEntryDialog(kDifferent2, {"different", cubicMeasure, cubicRows()}); });
}

}  // namespace calcora
