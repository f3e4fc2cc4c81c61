// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve physics formulas of the Scientific window.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
enum class ScientificFormula {
    Velocity,
    Acceleration,
    Force,
    KineticEnergy,
    PotentialEnergy,
    PercentDeviation,
    EllipseEccentricity,
    Gradient,
    RateOfChange,
    LatentHeatSolidLiquid,
    LatentHeatLiquidGas,
    HeatEnergy
};
// In the order of ScientificFormula.
const std::vector<FormulaRecord>& scientificFormulas();
}  // namespace calcora
