// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The side ratios on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/sin.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;

TEST(SineFormulas, WorkedExamplesAreExact) {
    // Inputs in prompt order: the reciprocals ask for the denominator first.
    expectWorkedExamples(sineFormulas(), {
        {"Command1", {3, 5}, 0.6},          // sine
        {"Command6", {4, 5}, 0.8},          // cosine
        {"Command5", {3, 4}, 0.75},         // tangent
        {"Command4", {2, 5}, 2.5},          // cosecant: opposite 2, hypotenuse 5
        {"Command3", {4, 5}, 1.25},         // secant: adjacent 4, hypotenuse 5
        {"Command2", {4, 3}, 0.75},         // cotangent: opposite 4, adjacent 3
        {"Command1", {5, 3}, 5.0 / 3},      // no right triangle, computed all the same
    });
}

TEST(SineFormulas, ReciprocalsShowTheirInputsInSwappedRows) {
    struct Rows {
        std::string_view target;
        std::vector<int> rows;
    };
    const Rows cases[] = {{"Command1", {1, 2}}, {"Command6", {1, 2}}, {"Command5", {1, 2}},
                          {"Command4", {2, 1}}, {"Command3", {2, 1}}, {"Command2", {2, 1}}};
    for (const Rows& c : cases) {
        SCOPED_TRACE(c.target);
        std::vector<int> rows;
        for (const FormulaInput& in : recordFor(sineFormulas(), c.target).inputs)
            rows.push_back(in.row);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SineFormulas, EveryRatioReportsAZeroSide) {
    for (const FormulaRecord& r : sineFormulas()) {
        SCOPED_TRACE(r.target);
        // The divisor is the second input of the direct ratios and the first of the reciprocals.
        const bool reciprocal = r.inputs[0].row == 2;
        EXPECT_EQ(answerText(r, reciprocal ? Inputs{0, 5} : Inputs{5, 0}), "Division by zero");
        EXPECT_EQ(answerText(r, reciprocal ? Inputs{5, 0} : Inputs{0, 5}), "0");
    }
}
