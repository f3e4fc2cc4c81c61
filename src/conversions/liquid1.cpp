// The "Volume" value-entry dialog: a liquid volume and its unit fill the Volume table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerLiquidEntryDialog() {
    const std::span<const UnitRow> rows = liquidRows();
    // Text1 reaches beyond the window's right edge.
    registerEntryDialog("Liquid1", "Volume",
                        {.width = 1890,
                         .height = 6900,
                         .sections = {{kEnglishHeading, rows.first(6), 600, {0, 480, 1560, 3120, 240, 1080},
                                       {"Line1", "Line2", "Line3", "Line4", "Line5"}},
                                      {kMetricHeading, rows.subspan(6), 3600, {0, 3480, 1560, 5400, 240, 1080},
                                       {"Line6", "Line7", "Line8", "Line9", "Line10"}}},
                         .buttonsTop = 5640,
                         .cancelLeft = 960},
                        {"Liquid", liquidVolume, rows});
}

}  // namespace calcora
