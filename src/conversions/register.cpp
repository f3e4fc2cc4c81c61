// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions windows, each registered under its form name by its own file.
#include "conversions/register.h"

#include "conversions/tables.h"
#include "conversions/temp.h"
#include "conversions/util.h"

namespace calcora {

void registerConversionsWindows() {
    registerNumericConverter();

    registerLinearMeasure();
    registerLinearEntryDialog();
    registerWeight();
    registerWeightEntryDialog();
    registerTwoDThreeD();
    registerSquareEntryDialog();
    registerCubicEntryDialog();
    registerLiquidVolume();
    registerLiquidEntryDialog();
    registerTime();
    registerTimeEntryDialog();

    registerTemperatureEnergy();
    registerTemperatureEntry();
}

}  // namespace calcora
