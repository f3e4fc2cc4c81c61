// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions windows, each registered under its form name by its own file.
#include "conversions/register.h"

#include "conversions/tables.h"
#include "conversions/temp.h"
#include "conversions/util.h"

namespace calcora {

void registerConversionsWindows(Session& session) {
    registerNumericConverter(session);

    registerLinearMeasure(session);
    registerLinearEntryDialog(session);
    registerWeight(session);
    registerWeightEntryDialog(session);
    registerTwoDThreeD(session);
    registerSquareEntryDialog(session);
    registerCubicEntryDialog(session);
    registerLiquidVolume(session);
    registerLiquidEntryDialog(session);
    registerTime(session);
    registerTimeEntryDialog(session);

    registerTemperatureEnergy(session);
    registerTemperatureEntry(session);
}

}  // namespace calcora
