// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Square and cubic measure: the worked examples to the last bit, and every source
// unit against the rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"

namespace calcora {
namespace {

using Row = testing::LinearRow;
using enum testing::LinearRow;

// The table is held as a function to call, so it is fetched when the test runs, and the failure
// message can compare the pointer to tell square from cubic.
struct Example {
    const UnitTable& (*table)();
    Row source;
    Row row;
    double expected;
};

// Each value is for 1 of the source unit. Square Mile to Rod is 64 * 1600 = 102400. Meter to Meter
// is not exactly 1 because metric sources pass through miles and back, which leaves a trace in the
// last digits.
const Example kExamples[] = {
    {squareMeasure, Mile, League, 0.08401596303297626},
    {squareMeasure, Mile, Knot, 0.7561436672967864},
    {squareMeasure, Mile, Mile, 1},
    {squareMeasure, Mile, Furlong, 64},
    {squareMeasure, Mile, Rod, 102400},
    {squareMeasure, Mile, Fathom, 774400},
    {squareMeasure, Mile, Yard, 3097600},
    {squareMeasure, Mile, Foot, 27878400},
    {squareMeasure, Mile, Hand, 250905600},
    {squareMeasure, Mile, Inch, 4014489600},
    {squareMeasure, Mile, Kilometer, 2.589988128311462},
    {squareMeasure, Mile, Hectometer, 258.9988128311462},
    {squareMeasure, Mile, Millimeter, 2589988128311.462},
    {squareMeasure, Hand, Inch, 16},
    {squareMeasure, Inch, Hand, 0.0625},
    {squareMeasure, Inch, Millimeter, 645.1600044776453},
    {squareMeasure, Meter, Meter, 1.000000000000001},
    {cubicMeasure, Mile, League, 0.0243524530530366},
    {cubicMeasure, Mile, Knot, 0.6575162324319882},
    {cubicMeasure, Mile, Furlong, 512},
    {cubicMeasure, Mile, Rod, 32768000},
    {cubicMeasure, Mile, Fathom, 681472000},
    {cubicMeasure, Mile, Yard, 5451776000},
    {cubicMeasure, Mile, Foot, 147197952000},
    {cubicMeasure, Mile, Hand, 3974344704000},
    {cubicMeasure, Mile, Inch, 254358061056000},
    {cubicMeasure, Mile, Kilometer, 4.16818186883365},
    {cubicMeasure, Mile, Meter, 4168181868.83365},
    {cubicMeasure, Yard, Fathom, 0.125},
    {cubicMeasure, Yard, Meter, 0.7645548659434375},
    {cubicMeasure, Meter, Meter, 1.0000000000000004},
};

TEST(SquareAndCubicMeasure, WorkedExamplesAreExactDoubles) {
    for (const Example& e : kExamples) {
        const auto rows = convert(e.table(), e.source, 1);
        // Compared without a tolerance, so a change in the order of the multiplications or
        // divisions can fail here.
        EXPECT_EQ(rows[e.row], e.expected)
            << (e.table == squareMeasure ? "square" : "cubic") << " source " << e.source << " row " << e.row;
    }
}

// The square link factor is one of two nearly equal doubles, chosen by the source.
TEST(SquareAndCubicMeasure, SquareLinkDependsOnTheSource) {
    constexpr double a = 2.58998812831146, b = 2.589988128311462;
    // If both literals rounded to the same double, the checks below could not tell which factor
    // was used.
    ASSERT_NE(a, b);
    EXPECT_EQ(convert(squareMeasure(), League, 1)[Kilometer], 1 * 9 * 1.3225 * a);
    EXPECT_EQ(convert(squareMeasure(), Knot, 1)[Kilometer], 1 * 1.3225 * b);
    // The divisions run from Mile down to Yard, one step at a time; a single division by their
    // product could round differently.
    EXPECT_EQ(convert(squareMeasure(), Yard, 1)[Kilometer], 1 / 64.0 / 1600 / 7.5625 / 4 * a);
    EXPECT_EQ(convert(squareMeasure(), Kilometer, 7)[Mile], 7 / b);
    // One metric step is two tenths in square measure, multiplied in one after the other as the
    // reference does.
    EXPECT_EQ(convert(squareMeasure(), Hectometer, 7)[Mile], 7 * 0.1 * 0.1 / a);
    // Into miles by a, out again by b: the two do not cancel, so the source's own unit family is
    // not a plain shift by tenths.
    EXPECT_EQ(convert(squareMeasure(), Hectometer, 7)[Kilometer], 7 * 0.1 * 0.1 / a * b);
}

constexpr double kA = 2.58998812831146, kB = 2.589988128311462, kC = 4.16818186883365;

// Steps are the linear ones squared, such as 1.15 * 1.15 = 1.3225. Knot to Fathom link by kB,
// League and Yard to Inch by kA; among metric sources only Kilometer divides by kB.
const testing::LinearFamily kSquare{
    {9, 1.3225, 64, 1600, 7.5625, 4, 9, 9, 16},
    100,
    2,
    {kA, kB, kB, kB, kB, kB, kA, kA, kA, kA},
    {kB, kA, kA, kA, kA, kA, kA},
};
// Steps are cubed, 2.75 giving 20.796875, and one factor serves both directions.
const testing::LinearFamily kCubic{
    {27, 1.520875, 512, 64000, 20.796875, 8, 27, 27, 64},
    1000,
    3,
    {kC, kC, kC, kC, kC, kC, kC, kC, kC, kC},
    {kC, kC, kC, kC, kC, kC, kC},
};

TEST(SquareAndCubicMeasure, EverySourceUnitFollowsTheRules) {
    const std::pair<const UnitTable*, const testing::LinearFamily*> halves[] = {{&squareMeasure(), &kSquare},
                                                                                {&cubicMeasure(), &kCubic}};
    for (auto [table, rules] : halves) {
        // The reference has 17 rows; a longer table would index past its metric factors.
        ASSERT_EQ(table->rows(), Millimeter + 1);
        // Compares bits, so 0 and -0 differ. A mismatch leaves only the helper, and the loop still
        // goes on to the cubic table.
        testing::expectEveryRowAsReference(
            *table, [rules](int source, double v) { return testing::linearFamilyRows(*rules, source, v); },
            rules == &kSquare ? "square " : "cubic ");
    }
}

}  // namespace
}  // namespace calcora
