// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Volume" value-entry dialog: a liquid volume and its unit fill the Volume table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerLiquidEntryDialog(Session& session) {
    const std::span<const UnitRow> rows = liquidRows();
    // Text1 keeps its left edge and is narrowed to end inside the 1890-twip window, whose
    // client area is 1830 twips wide: laid out 975 wide, it would run past the right edge.
    registerEntryDialog(session, LiquidControls::dialog, "Volume",
                        {.width = 1890,
                         .height = 6900,
                         .sections = englishAndMetric(rows, 6, 1560, {600, 480, 3120}, {3600, 3480, 5400}),
                         .buttonsTop = 5640,
                         .cancelLeft = 960,
                         .textWidth = 630},
                        {LiquidControls::form, liquidVolume, rows});
}

}  // namespace calcora
