// The "Weight" value-entry dialog: a weight and its unit fill the Weight table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerWeightEntryDialog() {
    const std::span<const UnitRow> rows = weightRows();
    registerEntryDialog("Weight1", "Weight",
                        {.width = 2340,
                         .height = 5025,
                         .sections = {{kEnglishHeading, rows.first(4), 600, {0, 480, 1560, 1680, 240, 1080},
                                       {"Line1", "Line2", "Line3", "Line4", "Line5"}},
                                      {kMetricHeading, rows.subspan(4), 2040, {0, 1920, 1560, 4080, 240, 1080},
                                       {"Line6", "Line7", "Line8", "Line9", "Line10"}}},
                         .buttonsTop = 4200,
                         .cancelLeft = 1320},
                        {"Weight", weight, rows});
}

}  // namespace calcora
