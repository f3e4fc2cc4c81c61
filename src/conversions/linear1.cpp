// The "Linear" value-entry dialog: a length and its unit fill the Linear Measure table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerLinearEntryDialog() {
    registerEntryDialog("Linear1", "Linear", lengthDialogLayout(linearRows()), {"Linear", linearMeasure, linearRows()});
}

}  // namespace calcora
