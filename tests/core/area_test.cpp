// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The area formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include <limits>

#include "formula_lookup.h"
#include "formulas/core/area.h"
#include "shape_titles.h"

namespace calcora {
namespace {

const FormulaRecord& areaRecord(ShapeFormula formula) { return testing::recordFor(areaFormulas(), formula); }

TEST(AreaFormulas, EveryFormulaGivesItsExactDouble) {
    const std::vector<calcora::testing::WorkedExample<ShapeFormula>> examples{
        {ShapeFormula::Circle, {2}, 12.566370614, "PI*R(squared)"},
        {ShapeFormula::Circle, {-2}, 12.566370614, "PI*R(squared)"},
        {ShapeFormula::Circle, {0}, 0, "PI*R(squared)"},
        {ShapeFormula::Square, {3}, 9, "S(squared)"},
        {ShapeFormula::Square, {2.5}, 6.25, "S(squared)"},
        {ShapeFormula::Isosceles, {4, 5}, 10, "1/2(B*H)"},
        {ShapeFormula::Scalene, {3, 7}, 10.5, "1/2(B*H)"},
        {ShapeFormula::Equilateral, {6, 2}, 6, "1/2(B*H)"},
        {ShapeFormula::Trapezoid, {3, 5, 2}, 8, ".5(b1+b2)h"},
        {ShapeFormula::Trapezoid, {0, 0, 0}, 0, ".5(b1+b2)h"},
        {ShapeFormula::Parallelogram, {2.5, 4}, 10, "B*H"},
        {ShapeFormula::Rhombus, {3, 1.5}, 4.5, "B*H"},
        {ShapeFormula::Rectangle, {2, 3}, 6, "L*W"},
        {ShapeFormula::Rectangle, {12, 1}, 12, "L*W"},
    };
    testing::expectWorkedExamples(areaFormulas(), examples);
}

TEST(AreaFormulas, OneRecordPerShapeInputsInRowOrder) {
    testing::expectTitles(areaFormulas(), testing::shapeTitles());
    testing::expectInputsInRowOrder(areaFormulas());
}

// 0.5 x (B x H): the product is formed first, so it can leave the range where
// halving the base first would not.
TEST(AreaFormulas, TriangleMultipliesBaseByHeightBeforeHalving) {
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Isosceles), {1e308, 3}), "Overflow");
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Isosceles), {1e307, 3}), "1.5E+307");
}

TEST(AreaFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Square), {1e200}), "Overflow");
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Circle), {inf}), "Overflow");
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Rectangle), {inf, 0}), "Overflow");  // not a number either
    EXPECT_EQ(answerText(areaRecord(ShapeFormula::Circle), {2}), "12.566370614");
}

}  // namespace
}  // namespace calcora
