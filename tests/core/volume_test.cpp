// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The volume formulas computed from their records, as exact doubles.
#include <gtest/gtest.h>

#include "formula_lookup.h"
#include "formulas/core/volume.h"

namespace calcora {
namespace {

const FormulaRecord& volumeRecord(VolumeFormula formula) { return testing::recordFor(volumeFormulas(), formula); }

TEST(VolumeFormulas, EveryFormulaGivesItsExactDouble) {
    const std::vector<calcora::testing::WorkedExample<VolumeFormula>> examples{
        {VolumeFormula::Cylinder, {2, 5}, 62.83185307, "PI*radius (squared) * Height"},
        {VolumeFormula::Cylinder, {0, 5}, 0, "PI*radius (squared) * Height"},
        {VolumeFormula::Cube, {3}, 27, "Side (cubed)"},
        {VolumeFormula::Cube, {-2}, -8, "Side (cubed)"},
        {VolumeFormula::RectangularPrism, {2, 3, 4}, 24, "L*W*H"},
        // (L x W) x H; L x (W x H) would give 0.021.
        {VolumeFormula::RectangularPrism, {0.1, 0.3, 0.7}, 0.020999999999999998, "L*W*H"},
        {VolumeFormula::Sphere, {3}, 113.097335526, "4/3*PI* r(cubed)"},
        // ((4 / 3) x pi) x ((R x R) x R); multiplied from the left it would be 9.202772079652668.
        {VolumeFormula::Sphere, {1.3}, 9.20277207965267, "4/3*PI* r(cubed)"},
    };
    testing::expectWorkedExamples(volumeFormulas(), examples);
}

TEST(VolumeFormulas, CubeAndSphereShowTheirInputInRowTwo) {
    ASSERT_EQ(volumeFormulas().size(), 4u);
    EXPECT_EQ(volumeRecord(VolumeFormula::Cube).inputs.at(0).row, 2);
    EXPECT_EQ(volumeRecord(VolumeFormula::Sphere).inputs.at(0).row, 2);
    EXPECT_EQ(volumeRecord(VolumeFormula::Cylinder).inputs.at(1).row, 2);
    EXPECT_EQ(volumeRecord(VolumeFormula::RectangularPrism).inputs.at(2).row, 3);
}

TEST(VolumeFormulas, ResultsBeyondDoubleRangeShowOverflow) {
    EXPECT_EQ(answerText(volumeRecord(VolumeFormula::Cube), {1e103}), "Overflow");
    EXPECT_EQ(answerText(volumeRecord(VolumeFormula::Sphere), {1e200}), "Overflow");
    EXPECT_EQ(answerText(volumeRecord(VolumeFormula::Sphere), {3}), "113.097335526");
}

}  // namespace
}  // namespace calcora
