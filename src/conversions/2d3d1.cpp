// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "2D/3D-Square" value-entry dialog: fills the square half of the 2-D/3-D table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerSquareEntryDialog(Session& session) {
    registerEntryDialog(session, TwoDThreeDControls::squareDialog, "2D/3D-Square", lengthDialogLayout(linearRows()),
                        {TwoDThreeDControls::form, squareMeasure, linearRows(), "Square measure"});
}

}  // namespace calcora
