// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The perimeter formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include "formulas/core/perimete.h"
#include "formula_lookup.h"

namespace calcora {
namespace {

// Checks the perimeter formulas through their records: the answers as exact doubles, the order of
// the records and their inputs, and the text shown when an answer leaves the range of a double.
// Records are found by target, and a target without a record throws std::out_of_range, which fails
// the test.
const FormulaRecord& perimeterRecord(std::string_view target) { return testing::recordFor(perimeterFormulas(), target); }

TEST(PerimeterFormulas, EveryFormulaGivesItsExactDouble) {
    // Command1 shows 3.14 in its text but computes with more digits: 10 gives 31.415926535.
    testing::expectWorkedExamples(perimeterFormulas(), {
        {"Command1", {10}, 31.415926535, "PI(3.14)D"},
        {"Label10", {2.5}, 10, "4S"},
        {"Label2", {5, 6}, 16, "2S+BASE"},
        {"Label3", {3, 4, 5}, 12, "S1+S2+S3"},
        // Summed from the left: (0.1 + 0.2) + 0.3, not 0.1 + (0.2 + 0.3) = 0.6.
        {"Label3", {0.1, 0.2, 0.3}, 0.6000000000000001, "S1+S2+S3"},
        {"Label4", {7}, 21, "3S"},
        {"Label6", {1, 2, 3, 4}, 10, "S1+S2+S3+S4"},
        // ((0.1 + 0.2) + 0.3) + 0.4 is 1 exactly; from the right it is 0.9999999999999999.
        {"Label6", {0.1, 0.2, 0.3, 0.4}, 1, "S1+S2+S3+S4"},
        {"Label7", {3, 1.5}, 9, "2L+2W"},
        {"Label8", {1.25}, 5, "4S"},
        {"Label9", {2.5, 4}, 13, "2L+2W"},
        {"Label9", {0, 0}, 0, "2L+2W"},
    });
}

TEST(PerimeterFormulas, OneRecordPerTargetInputsInRowOrder) {
    // The order counts as well as the names, so a record moved within the list fails here.
    const std::vector<std::string_view> targets{"Command1", "Label10", "Label2", "Label3", "Label4",
                                                "Label6",   "Label7",  "Label8", "Label9"};
    EXPECT_EQ(testing::targetsOf(perimeterFormulas()), targets);
    testing::expectInputsInRowOrder(perimeterFormulas());
    EXPECT_EQ(perimeterRecord("Label6").inputs.size(), 4u);
}

TEST(PerimeterFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    // Four times 1e308 passes the largest double, about 1.8e308, and becomes infinity.
    EXPECT_EQ(answerText(perimeterRecord("Label10"), {1e308}), "Overflow");
    EXPECT_EQ(answerText(perimeterRecord("Label9"), {1e308, -1e308}), "Overflow");  // inf - inf
    // An answer within range shows its number, through the same call.
    EXPECT_EQ(answerText(perimeterRecord("Command1"), {10}), "31.415926535");
}

}  // namespace
}  // namespace calcora
