// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The money formulas on their worked examples, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/price.h"

using namespace calcora;
using calcora::testing::expectWorkedExamples;
using calcora::testing::recordFor;

TEST(PriceFormulas, WorkedExamplesAreExact) {
    const std::vector<calcora::testing::WorkedExample<PriceFormula>> examples{
        {PriceFormula::Commission, {2000, 5}, 100},   // commission
        {PriceFormula::Markup, {80, 25}, 20},         // markup
        {PriceFormula::UnitPricing, {4, 10}, 2.5},    // unit pricing: amount first, price second
        {PriceFormula::Interest, {1000, 5, 2}, 100},  // interest: the time in years, not divided by 100
        {PriceFormula::Tax, {20, 8}, 1.6},            // tax: the rate a percentage, divided by 100
        {PriceFormula::Discount, {50, 10}, 5},        // discount
        {PriceFormula::Interest, {1000, 5, 50}, 2500},
        {PriceFormula::Interest, {1000, 5, 0.5}, 25},    // half a year
        {PriceFormula::Tax, {0.1, 3}, (0.1 * 3) / 100},  // the product first, then the division
    };
    expectWorkedExamples(priceFormulas(), examples);
}

TEST(PriceFormulas, EachFormulaAsksUnderItsOwnTitle) {
    const std::vector<std::pair<PriceFormula, std::string_view>> titles{
        {PriceFormula::Commission, "Commission"},
        {PriceFormula::Markup, "Markup"},
        {PriceFormula::UnitPricing, "Unit Pricing"},
        {PriceFormula::Interest, "Interest"},
        {PriceFormula::Tax, "Tax"},
        {PriceFormula::Discount, "Discount"},
    };
    calcora::testing::expectTitles(priceFormulas(), titles);
}

TEST(PriceFormulas, UnitPriceOfNothingIsDivisionByZero) {
    const FormulaRecord& unit = recordFor(priceFormulas(), PriceFormula::UnitPricing);
    EXPECT_EQ(answerText(unit, {0, 10}), "Division by zero");
    EXPECT_EQ(answerText(unit, {0, 0}), "Division by zero");
    EXPECT_EQ(answerText(unit, {-0.0, 10}), "Division by zero");
    EXPECT_EQ(answerText(unit, {1E-300, 1E300}), "Overflow");
}
