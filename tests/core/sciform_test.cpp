// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scientific formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/sciform.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;

TEST(ScientificFormulas, WorkedExamplesAreExact) {
    expectWorkedExamples<ScientificFormula>(scientificFormulas(), {
        {ScientificFormula::Velocity, {100, 20}, 5},          // velocity
        {ScientificFormula::Acceleration, {30, 6}, 5},            // acceleration
        {ScientificFormula::Force, {3, 4}, 12},            // force
        {ScientificFormula::KineticEnergy, {2, 9}, 9, ".5 * Mass * Velocity(squared)"},  // kinetic energy: half of M x V2
        {ScientificFormula::PotentialEnergy, {2, 9.8, 10}, 196},     // potential energy
        {ScientificFormula::PercentDeviation, {2, 50}, 4},            // percent deviation: divide, then times 100
        {ScientificFormula::EllipseEccentricity, {3, 5}, 0.6},           // ellipse eccentricity
        {ScientificFormula::Gradient, {6, 3}, 2, "Change in Field Value / Change in Distance"},  // gradient divides
        {ScientificFormula::RateOfChange, {6, 3}, 2, "Change in Field Value / Change in Time"},      // rate of change divides
        {ScientificFormula::LatentHeatSolidLiquid, {2, 334}, 668},        // latent heat of fusion
        {ScientificFormula::LatentHeatLiquidGas, {2, 2260}, 4520},      // latent heat of vaporisation
        {ScientificFormula::HeatEnergy, {2, 10, 4.18}, 83.6},  // heat energy
        {ScientificFormula::PotentialEnergy, {0.1, 0.2, 3}, (0.1 * 0.2) * 3},
        {ScientificFormula::HeatEnergy, {3, 0.1, 0.7}, (3 * 0.1) * 0.7},
        {ScientificFormula::PercentDeviation, {1, 3}, (1.0 / 3) * 100},
        // The half first, then the squared velocity: M x V2 alone would overflow here.
        {ScientificFormula::KineticEnergy, {1.7E308, 2}, 1.7E308},
        {ScientificFormula::KineticEnergy, {0.3, 0.7}, 0.105},
        {ScientificFormula::KineticEnergy, {3, 5}, 7.5},
        {ScientificFormula::Gradient, {1, 3}, 1.0 / 3},
    });
}

TEST(ScientificFormulas, RecordsStandInButtonOrder) {
    calcora::testing::expectTitles<ScientificFormula>(scientificFormulas(), {
        {ScientificFormula::Velocity, "Velocity"},
        {ScientificFormula::Acceleration, "Acceleration"},
        {ScientificFormula::Force, "Force"},
        {ScientificFormula::KineticEnergy, "Kinetic Energy"},
        {ScientificFormula::PotentialEnergy, "Potential Energy"},
        {ScientificFormula::PercentDeviation, "Percent Deviation"},
        {ScientificFormula::EllipseEccentricity, "Ellipse Eccentricity"},
        {ScientificFormula::Gradient, "Gradient"},
        {ScientificFormula::RateOfChange, "Rate of Change"},
        {ScientificFormula::LatentHeatSolidLiquid, "Latent Heat(S+L)"},
        {ScientificFormula::LatentHeatLiquidGas, "Latent Heat(L+G)"},
        {ScientificFormula::HeatEnergy, "Heat Energy"},
    });
}

TEST(ScientificFormulas, ZeroDivisorIsDivisionByZeroWhereTheFormulaDivides) {
    for (ScientificFormula formula : {ScientificFormula::Velocity, ScientificFormula::Acceleration, ScientificFormula::PercentDeviation, ScientificFormula::EllipseEccentricity, ScientificFormula::Gradient, ScientificFormula::RateOfChange}) {
        SCOPED_TRACE(static_cast<int>(formula));
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), formula), {5, 0}), "Division by zero");
    }
    // The multiplying formulas take a 0 as any other number.
    for (ScientificFormula formula : {ScientificFormula::Force, ScientificFormula::KineticEnergy, ScientificFormula::LatentHeatSolidLiquid, ScientificFormula::LatentHeatLiquidGas}) {
        SCOPED_TRACE(static_cast<int>(formula));
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), formula), {5, 0}), "0");
    }
}
