// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "2D/3D-Cubic" value-entry dialog: fills the cubic half of the 2-D/3-D table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerCubicEntryDialog(Session& session) {
    registerEntryDialog(session, TwoDThreeDControls::cubicDialog, "2D/3D-Cubic", lengthDialogLayout(cubicRows()),
                        {TwoDThreeDControls::form, cubicMeasure, cubicRows(), "Cubic measure"});
}

}  // namespace calcora
