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
    const std::vector<calcora::testing::WorkedExample<SineFormula>> examples{
        {SineFormula::Sine, {3, 5}, 0.6},        // sine
        {SineFormula::Cosine, {4, 5}, 0.8},      // cosine
        {SineFormula::Tangent, {3, 4}, 0.75},    // tangent
        {SineFormula::Cosecant, {2, 5}, 2.5},    // cosecant: opposite 2, hypotenuse 5
        {SineFormula::Secant, {4, 5}, 1.25},     // secant: adjacent 4, hypotenuse 5
        {SineFormula::Cotangent, {4, 3}, 0.75},  // cotangent: opposite 4, adjacent 3
        {SineFormula::Sine, {5, 3}, 5.0 / 3},    // no right triangle, computed all the same
    };
    expectWorkedExamples(sineFormulas(), examples);
}

TEST(SineFormulas, ReciprocalsShowTheirInputsInSwappedRows) {
    struct Rows {
        SineFormula formula;
        std::vector<int> rows;
    };
    using enum SineFormula;
    const Rows cases[] = {{Sine, {1, 2}},     {Cosine, {1, 2}}, {Tangent, {1, 2}},
                          {Cosecant, {2, 1}}, {Secant, {2, 1}}, {Cotangent, {2, 1}}};
    for (const Rows& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.formula));
        std::vector<int> rows;
        for (const FormulaInput& in : recordFor(sineFormulas(), c.formula).inputs) rows.push_back(in.row);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SineFormulas, EveryRatioReportsAZeroSide) {
    for (const FormulaRecord& r : sineFormulas()) {
        SCOPED_TRACE(r.formulaText);
        // The divisor is the second input of the direct ratios and the first of the reciprocals.
        const bool reciprocal = r.inputs[0].row == 2;
        EXPECT_EQ(answerText(r, reciprocal ? Inputs{0, 5} : Inputs{5, 0}), "Division by zero");
        EXPECT_EQ(answerText(r, reciprocal ? Inputs{5, 0} : Inputs{0, 5}), "0");
    }
}
