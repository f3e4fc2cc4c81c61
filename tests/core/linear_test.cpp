// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linear measure: the worked examples to the last bit, and every source unit against
// the rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"

namespace calcora {
namespace {

using Row = testing::LinearRow;
using enum testing::LinearRow;

// One conversion: value is given in the source unit, and expected is what the result holds at row.
struct Example {
    Row source;
    double value;
    Row row;
    double expected;
};

// The expected digits include the rounding of each step. One metre read back as metres is
// 1.0000000000000002, while 12 feet come back as exactly 12. One mile is 1 / 1.15 =
// 0.8695652173913044 in the Knot row.
const Example kExamples[] = {
    {Mile, 1, League, 0.2898550724637681},
    {Mile, 1, Knot, 0.8695652173913044},
    {Mile, 1, Mile, 1},
    {Mile, 1, Furlong, 8},
    {Mile, 1, Rod, 320},
    {Mile, 1, Fathom, 880},
    {Mile, 1, Yard, 1760},
    {Mile, 1, Foot, 5280},
    {Mile, 1, Hand, 15840},
    {Mile, 1, Inch, 63360},
    {Mile, 1, Kilometer, 1.60934400558472},
    {Mile, 1, Hectometer, 16.0934400558472},
    {Mile, 1, Meter, 1609.34400558472},
    {Mile, 1, Millimeter, 1609344.00558472},
    {League, 1, Kilometer, 5.552236819267273},
    {Rod, 1, Mile, 0.003125},
    {Rod, 1, Kilometer, 0.00502920001745225},
    {Meter, 1, Mile, 0.0006213711900810617},
    {Meter, 1, Meter, 1.0000000000000002},
    {Foot, 12, Foot, 12},
    {Foot, 12, Inch, 144},
    {Mile, 0, Kilometer, 0},
    {Mile, -1, Inch, -63360},
};

TEST(LinearMeasure, WorkedExamplesAreExactDoubles) {
    // EXPECT_EQ compares doubles without tolerance, so reordering the multiplications can be
    // enough to fail.
    for (const Example& e : kExamples) {
        const auto rows = convert(linearMeasure(), e.source, e.value);
        EXPECT_EQ(rows[e.row], e.expected) << "source " << e.source << " value " << e.value << " row " << e.row;
    }
}

TEST(LinearMeasure, LeagueUsesItsOwnLinkDouble) {
    // Three steps of the table with the link that the other units use give 5.552236819267283. The
    // worked example for League ends in 273 instead, so the two links must not be merged into one
    // constant.
    const double other = 1 * 3 * 1.15 * 1.60934400558472;
    EXPECT_EQ(other, 5.552236819267283);
    EXPECT_NE(convert(linearMeasure(), League, 1)[Kilometer], other);
}

// The first list holds the factors from each row to the next, League first: from Mile to Fathom
// they give 8 × 40 × 2.75 = 880. In the list of ten links only the first, League's, differs from
// the rest.
const testing::LinearFamily kLinear{
    {3, 1.15, 8, 40, 2.75, 2, 3, 3, 4},
    10,
    1,
    {1.609344005584717, 1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472,
     1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472},
    {1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472, 1.60934400558472,
     1.60934400558472},
};

TEST(LinearMeasure, EverySourceUnitFollowsTheRules) {
    // Rows count from 0, so the last one plus 1 is the size of the table. A table of another size
    // stops the test before any rows are compared.
    ASSERT_EQ(linearMeasure().rows(), Millimeter + 1);
    testing::expectEveryRowAsReference(
        linearMeasure(), [](int source, double v) { return testing::linearFamilyRows(kLinear, source, v); });
}

}  // namespace
}  // namespace calcora
