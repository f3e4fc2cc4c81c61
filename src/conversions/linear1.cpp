// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Linear" value-entry dialog: a length and its unit fill the Linear Measure table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerLinearEntryDialog(Session& session) {
    registerEntryDialog(session, LinearControls::dialog, "Linear", lengthDialogLayout(linearRows()),
                        {LinearControls::form, linearMeasure, linearRows()});
}

}  // namespace calcora
