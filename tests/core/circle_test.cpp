// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle angle formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/circle.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;

// Secants takes half the absolute difference, so {-20, 50} gives 70 / 2 = 35 and swapping the arcs
// changes nothing. 0.3 - 0.1 falls just below 0.2 in doubles, hence 0.09999999999999999. The chord
// row with 0.1 and 0.2 spells out its expected value as an expression, to carry the same rounding
// of the sum.
TEST(CircleFormulas, WorkedExamplesAreExact) {
    const std::vector<calcora::testing::WorkedExample<CircleFormula>> examples{
        {CircleFormula::Secants, {100, 40}, 30, ".5|First Arc - Second Arc|"},  // secants
        {CircleFormula::Secants, {40, 100}, 30},            // the nearer arc first gives the same angle
        {CircleFormula::IntersectingChord, {100, 40}, 70},  // intersecting chord
        {CircleFormula::InscribedAngle, {80}, 40},          // inscribed angle
        {CircleFormula::Secants, {0.3, 0.1}, 0.09999999999999999},
        {CircleFormula::Secants, {0.1, 0.3}, 0.09999999999999999},
        {CircleFormula::Secants, {-20, 50}, 35},
        {CircleFormula::IntersectingChord, {0.1, 0.2}, 0.5 * (0.1 + 0.2)},
    };
    expectWorkedExamples(circleFormulas(), examples);
}

// Titles are keyed by the formula's enumerator, not by a position in the list.
TEST(CircleFormulas, EachFormulaAsksUnderItsOwnTitle) {
    const std::vector<std::pair<CircleFormula, std::string_view>> titles{
        {CircleFormula::Secants, "Secants"},
        {CircleFormula::IntersectingChord, "Intersecting Chord"},
        {CircleFormula::InscribedAngle, "Inscribed Angle"},
    };
    calcora::testing::expectTitles(circleFormulas(), titles);
}

// The arcs are added before halving: 3.4E308 is past the largest double, about 1.8E308, although
// the half, 1.7E308, would fit.
TEST(CircleFormulas, BeyondDoubleRangeIsOverflow) {
    const FormulaRecord& chord = recordFor(circleFormulas(), CircleFormula::IntersectingChord);
    EXPECT_EQ(answerText(chord, {1.7E308, 1.7E308}), "Overflow");
}
