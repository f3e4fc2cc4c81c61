// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The area formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include <limits>

#include "formulas/core/area.h"
#include "formula_lookup.h"

namespace calcora {
namespace {

const FormulaRecord& areaRecord(std::string_view target) { return testing::recordFor(areaFormulas(), target); }

TEST(AreaFormulas, EveryFormulaGivesItsExactDouble) {
    testing::expectWorkedExamples(areaFormulas(), {
        {"Command1", {2}, 12.566370614, "PI*R(squared)"},
        {"Command1", {-2}, 12.566370614, "PI*R(squared)"},
        {"Command1", {0}, 0, "PI*R(squared)"},
        {"Label10", {3}, 9, "S(squared)"},
        {"Label10", {2.5}, 6.25, "S(squared)"},
        {"Label2", {4, 5}, 10, "1/2(B*H)"},
        {"Label3", {3, 7}, 10.5, "1/2(B*H)"},
        {"Label4", {6, 2}, 6, "1/2(B*H)"},
        {"Label6", {3, 5, 2}, 8, ".5(b1+b2)h"},
        {"Label6", {0, 0, 0}, 0, ".5(b1+b2)h"},
        {"Label7", {2.5, 4}, 10, "B*H"},
        {"Label8", {3, 1.5}, 4.5, "B*H"},
        {"Label9", {2, 3}, 6, "L*W"},
        {"Label9", {12, 1}, 12, "L*W"},
    });
}

TEST(AreaFormulas, OneRecordPerTargetInputsInRowOrder) {
    const std::vector<std::string_view> targets{"Command1", "Label10", "Label2", "Label3", "Label4",
                                                "Label6",   "Label7",  "Label8", "Label9"};
    EXPECT_EQ(testing::targetsOf(areaFormulas()), targets);
    testing::expectInputsInRowOrder(areaFormulas());
}

// 0.5 x (B x H): the product is formed first, so it can leave the range where
// halving the base first would not.
TEST(AreaFormulas, TriangleMultipliesBaseByHeightBeforeHalving) {
    EXPECT_EQ(answerText(areaRecord("Label2"), {1e308, 3}), "Overflow");
    EXPECT_EQ(answerText(areaRecord("Label2"), {1e307, 3}), "1.5E+307");
}

TEST(AreaFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(answerText(areaRecord("Label10"), {1e200}), "Overflow");
    EXPECT_EQ(answerText(areaRecord("Command1"), {inf}), "Overflow");
    EXPECT_EQ(answerText(areaRecord("Label9"), {inf, 0}), "Overflow");  // not a number either
    EXPECT_EQ(answerText(areaRecord("Command1"), {2}), "12.566370614");
}

}  // namespace
}  // namespace calcora
