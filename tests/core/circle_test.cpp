// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle angle formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/circle.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;
using calcora::testing::targetsOf;

TEST(CircleFormulas, WorkedExamplesAreExact) {
    expectWorkedExamples(circleFormulas(), {
        {"Command1", {100, 40}, 30, ".5|First Arc - Second Arc|"},  // secants
        {"Command1", {40, 100}, 30},    // the nearer arc first gives the same angle
        {"Command5", {100, 40}, 70},    // intersecting chord
        {"Command6", {80}, 40},         // inscribed angle
        {"Command1", {0.3, 0.1}, 0.09999999999999999},
        {"Command1", {0.1, 0.3}, 0.09999999999999999},
        {"Command1", {-20, 50}, 35},
        {"Command5", {0.1, 0.2}, 0.5 * (0.1 + 0.2)},
    });
}

TEST(CircleFormulas, RecordsStandInTableOrder) {
    EXPECT_EQ(targetsOf(circleFormulas()), (std::vector<std::string_view>{"Command1", "Command5", "Command6"}));
}

TEST(CircleFormulas, BeyondDoubleRangeIsOverflow) {
    const FormulaRecord& chord = recordFor(circleFormulas(), "Command5");
    EXPECT_EQ(answerText(chord, {1.7E308, 1.7E308}), "Overflow");
}
