// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scientific formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/sciform.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;

// Each row gives a formula, its inputs, the expected double and, in three rows, the formula's
// text. Expected values written as expressions fix the order of operations: (1.0 / 3) * 100 is
// 33.33333333333333, whereas 100.0 / 3 is 33.333333333333336, so a regrouped formula fails.
TEST(ScientificFormulas, WorkedExamplesAreExact) {
    using enum ScientificFormula;
    // The second input of KineticEnergy is the velocity already squared and isn't squared again:
    // {2, 9} gives 0.5 * 2 * 9 = 9. In the overflow row 0.5 * 1.7E308 is 8.5E307, and times 2 that
    // is 1.7E308 again, while 1.7E308 * 2 would pass the double limit of about 1.8E308.
    const std::vector<calcora::testing::WorkedExample<ScientificFormula>> examples{
        {Velocity, {100, 20}, 5},
        {Acceleration, {30, 6}, 5},
        {Force, {3, 4}, 12},
        {KineticEnergy, {2, 9}, 9, ".5 * Mass * Velocity(squared)"},  // half of M x V2
        {PotentialEnergy, {2, 9.8, 10}, 196},
        {PercentDeviation, {2, 50}, 4},  // divide, then times 100
        {EllipseEccentricity, {3, 5}, 0.6},
        {Gradient, {6, 3}, 2, "Change in Field Value / Change in Distance"},  // divides
        {RateOfChange, {6, 3}, 2, "Change in Field Value / Change in Time"},  // divides
        {LatentHeatSolidLiquid, {2, 334}, 668},                               // latent heat of fusion
        {LatentHeatLiquidGas, {2, 2260}, 4520},                               // latent heat of vaporisation
        {HeatEnergy, {2, 10, 4.18}, 83.6},
        {PotentialEnergy, {0.1, 0.2, 3}, (0.1 * 0.2) * 3},
        {HeatEnergy, {3, 0.1, 0.7}, (3 * 0.1) * 0.7},
        {PercentDeviation, {1, 3}, (1.0 / 3) * 100},
        // The half first, then the squared velocity: M x V2 alone would overflow here.
        {KineticEnergy, {1.7E308, 2}, 1.7E308},
        {KineticEnergy, {0.3, 0.7}, 0.105},
        {KineticEnergy, {3, 5}, 7.5},
        {Gradient, {1, 3}, 1.0 / 3},
    };
    expectWorkedExamples(scientificFormulas(), examples);
}

TEST(ScientificFormulas, EachFormulaAsksUnderItsOwnTitle) {
    // Both latent heats multiply their two inputs, so in these tests only the title tells their
    // records apart.
    const std::vector<std::pair<ScientificFormula, std::string_view>> titles{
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
    };
    calcora::testing::expectTitles(scientificFormulas(), titles);
}

TEST(ScientificFormulas, ZeroDivisorIsDivisionByZeroWhereTheFormulaDivides) {
    using enum ScientificFormula;
    // The divisor is the second input in each of these six, so {5, 0} must answer with the message
    // instead of a number.
    for (ScientificFormula formula :
         {Velocity, Acceleration, PercentDeviation, EllipseEccentricity, Gradient, RateOfChange}) {
        SCOPED_TRACE(static_cast<int>(formula));
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), formula), {5, 0}), "Division by zero");
    }
    // The multiplying formulas take a 0 as any other number.
    for (ScientificFormula formula : {Force, KineticEnergy, LatentHeatSolidLiquid, LatentHeatLiquidGas}) {
        SCOPED_TRACE(static_cast<int>(formula));
        // Half of 5 times 0 is 0 too. PotentialEnergy and HeatEnergy take three inputs and are in
        // neither list.
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), formula), {5, 0}), "0");
    }
}
