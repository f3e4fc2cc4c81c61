// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The volume formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include "formulas/core/volume.h"
#include "formula_lookup.h"

namespace calcora {
namespace {

const FormulaRecord& volumeRecord(std::string_view target) { return testing::recordFor(volumeFormulas(), target); }

TEST(VolumeFormulas, EveryFormulaGivesItsExactDouble) {
    testing::expectWorkedExamples(volumeFormulas(), {
        {"Command1", {2, 5}, 62.83185307, "PI*radius (squared) * Height"},
        {"Command1", {0, 5}, 0, "PI*radius (squared) * Height"},
        {"Command4", {3}, 27, "Side (cubed)"},
        {"Command4", {-2}, -8, "Side (cubed)"},
        {"Command5", {2, 3, 4}, 24, "L*W*H"},
        // (L x W) x H; L x (W x H) would give 0.021.
        {"Command5", {0.1, 0.3, 0.7}, 0.020999999999999998, "L*W*H"},
        {"Command6", {3}, 113.097335526, "4/3*PI* r(cubed)"},
        // ((4 / 3) x pi) x ((R x R) x R); multiplied from the left it would be 9.202772079652668.
        {"Command6", {1.3}, 9.20277207965267, "4/3*PI* r(cubed)"},
    });
}

TEST(VolumeFormulas, CubeAndSphereShowTheirInputInRowTwo) {
    ASSERT_EQ(volumeFormulas().size(), 4u);
    EXPECT_EQ(volumeRecord("Command4").inputs.at(0).row, 2);
    EXPECT_EQ(volumeRecord("Command6").inputs.at(0).row, 2);
    EXPECT_EQ(volumeRecord("Command1").inputs.at(1).row, 2);
    EXPECT_EQ(volumeRecord("Command5").inputs.at(2).row, 3);
}

TEST(VolumeFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    EXPECT_EQ(answerText(volumeRecord("Command4"), {1e103}), "Overflow");
    EXPECT_EQ(answerText(volumeRecord("Command6"), {1e200}), "Overflow");
    EXPECT_EQ(answerText(volumeRecord("Command6"), {3}), "113.097335526");
}

}  // namespace
}  // namespace calcora
