// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The money formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/price.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;
using calcora::testing::targetsOf;

TEST(PriceFormulas, WorkedExamplesAreExact) {
    expectWorkedExamples(priceFormulas(), {
        {"Command1", {2000, 5}, 100},      // commission
        {"Command2", {80, 25}, 20},        // markup
        {"Command3", {4, 10}, 2.5},        // unit pricing: amount first, price second
        {"Command4", {1000, 5, 2}, 100},   // interest: the time in years, not divided by 100
        {"Command5", {20, 8}, 1.6},        // tax: the rate a percentage, divided by 100
        {"Command6", {50, 10}, 5},         // discount
        {"Command4", {1000, 5, 50}, 2500},
        {"Command4", {1000, 5, 0.5}, 25},  // half a year
        {"Command5", {0.1, 3}, (0.1 * 3) / 100},  // the product first, then the division
    });
}

TEST(PriceFormulas, RecordsStandInButtonOrder) {
    EXPECT_EQ(targetsOf(priceFormulas()),
              (std::vector<std::string_view>{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}));
}

TEST(PriceFormulas, UnitPriceOfNothingIsDivisionByZero) {
    const FormulaRecord& unit = recordFor(priceFormulas(), "Command3");
    EXPECT_EQ(answerText(unit, {0, 10}), "Division by zero");
    EXPECT_EQ(answerText(unit, {0, 0}), "Division by zero");
    EXPECT_EQ(answerText(unit, {-0.0, 10}), "Division by zero");
    EXPECT_EQ(answerText(unit, {1E-300, 1E300}), "Overflow");
}
