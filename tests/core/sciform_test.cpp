// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scientific formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/sciform.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;
using calcora::testing::targetsOf;

TEST(ScientificFormulas, WorkedExamplesAreExact) {
    expectWorkedExamples(scientificFormulas(), {
        {"Command1", {100, 20}, 5},          // velocity
        {"Command2", {30, 6}, 5},            // acceleration
        {"Command3", {3, 4}, 12},            // force
        {"Command4", {2, 9}, 9, ".5 * Mass * Velocity(squared)"},  // kinetic energy: half of M x V2
        {"Command5", {2, 9.8, 10}, 196},     // potential energy
        {"Command6", {2, 50}, 4},            // percent deviation: divide, then times 100
        {"Command7", {3, 5}, 0.6},           // ellipse eccentricity
        {"Command8", {6, 3}, 2, "Change in Field Value / Change in Distance"},  // gradient divides
        {"Command9", {6, 3}, 2, "Change in Field Value / Change in Time"},      // rate of change divides
        {"Command10", {2, 334}, 668},        // latent heat of fusion
        {"Command11", {2, 2260}, 4520},      // latent heat of vaporisation
        {"Command12", {2, 10, 4.18}, 83.6},  // heat energy
        {"Command5", {0.1, 0.2, 3}, (0.1 * 0.2) * 3},
        {"Command12", {3, 0.1, 0.7}, (3 * 0.1) * 0.7},
        {"Command6", {1, 3}, (1.0 / 3) * 100},
        // The half first, then the squared velocity: M x V2 alone would overflow here.
        {"Command4", {1.7E308, 2}, 1.7E308},
        {"Command4", {0.3, 0.7}, 0.105},
        {"Command4", {3, 5}, 7.5},
        {"Command8", {1, 3}, 1.0 / 3},
    });
}

TEST(ScientificFormulas, RecordsStandInButtonOrder) {
    EXPECT_EQ(targetsOf(scientificFormulas()),
              (std::vector<std::string_view>{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                             "Command7", "Command8", "Command9", "Command10", "Command11",
                                             "Command12"}));
}

TEST(ScientificFormulas, ZeroDivisorIsDivisionByZeroWhereTheFormulaDivides) {
    for (std::string_view target : {"Command1", "Command2", "Command6", "Command7", "Command8", "Command9"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), target), {5, 0}), "Division by zero");
    }
    // The multiplying formulas take a 0 as any other number.
    for (std::string_view target : {"Command3", "Command4", "Command10", "Command11"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(answerText(recordFor(scientificFormulas(), target), {5, 0}), "0");
    }
}
