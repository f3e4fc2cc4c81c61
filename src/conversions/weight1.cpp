// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Weight" value-entry dialog: a weight and its unit fill the Weight table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerWeightEntryDialog(Session& session) {
    const std::span<const UnitRow> rows = weightRows();
    registerEntryDialog(session, WeightControls::dialog, "Weight",
                        {.width = 2340,
                         .height = 5025,
                         .sections = englishAndMetric(rows, 4, 1560, {600, 480, 1680}, {2040, 1920, 4080}),
                         .buttonsTop = 4200,
                         .cancelLeft = 1320},
                        {WeightControls::form, weight, rows});
}

}  // namespace calcora
