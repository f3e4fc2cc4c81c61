// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The perimeter formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/perimete.h"
#include "shape_titles.h"

namespace calcora {
namespace {

// Fixes the record set, so that the tests below name only the shape.
const FormulaRecord& perimeterRecord(ShapeFormula formula) { return testing::recordFor(perimeterFormulas(), formula); }

TEST(PerimeterFormulas, EveryFormulaGivesItsExactDouble) {
    // The answers are compared as exact doubles, so the order of additions and the digits of
    // constants matter. The circle multiplies by 3.1415926535, although its text says 3.14; a pi
    // of full precision would give 31.41592653589793 and fail. Every shape needs at least one
    // example.
    const std::vector<calcora::testing::WorkedExample<ShapeFormula>> examples{
        {ShapeFormula::Circle, {10}, 31.415926535, "PI(3.14)D"},
        {ShapeFormula::Square, {2.5}, 10, "4S"},
        {ShapeFormula::Isosceles, {5, 6}, 16, "2S+BASE"},
        {ShapeFormula::Scalene, {3, 4, 5}, 12, "S1+S2+S3"},
        // Summed from the left: (0.1 + 0.2) + 0.3, not 0.1 + (0.2 + 0.3) = 0.6.
        {ShapeFormula::Scalene, {0.1, 0.2, 0.3}, 0.6000000000000001, "S1+S2+S3"},
        {ShapeFormula::Equilateral, {7}, 21, "3S"},
        {ShapeFormula::Trapezoid, {1, 2, 3, 4}, 10, "S1+S2+S3+S4"},
        // ((0.1 + 0.2) + 0.3) + 0.4 is 1 exactly; from the right it is 0.9999999999999999.
        {ShapeFormula::Trapezoid, {0.1, 0.2, 0.3, 0.4}, 1, "S1+S2+S3+S4"},
        {ShapeFormula::Parallelogram, {3, 1.5}, 9, "2L+2W"},
        {ShapeFormula::Rhombus, {1.25}, 5, "4S"},
        {ShapeFormula::Rectangle, {2.5, 4}, 13, "2L+2W"},
        {ShapeFormula::Rectangle, {0, 0}, 0, "2L+2W"},
    };
    testing::expectWorkedExamples(perimeterFormulas(), examples);
}

// The titles are shared test data, so a shape without a perimeter record changes the count and
// fails.
TEST(PerimeterFormulas, OneRecordPerShapeInputsInRowOrder) {
    testing::expectTitles(perimeterFormulas(), testing::shapeTitles());
    testing::expectInputsInRowOrder(perimeterFormulas());
    EXPECT_EQ(perimeterRecord(ShapeFormula::Trapezoid).inputs.size(), 4u);
}

TEST(PerimeterFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    // Four times 1e308 is beyond the largest double, about 1.8e308, and becomes infinity. In the
    // rectangle both products overflow with opposite signs and their sum is NaN, which shows the
    // same word. The circle confirms that an ordinary answer still prints as a number.
    EXPECT_EQ(answerText(perimeterRecord(ShapeFormula::Square), {1e308}), "Overflow");
    EXPECT_EQ(answerText(perimeterRecord(ShapeFormula::Rectangle), {1e308, -1e308}), "Overflow");  // inf - inf
    EXPECT_EQ(answerText(perimeterRecord(ShapeFormula::Circle), {10}), "31.415926535");
}

}  // namespace
}  // namespace calcora
