// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Weight: the worked examples to the last bit, and every source unit against the
// rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"

namespace calcora {
namespace {

// Checks the weight table twice: against fixed doubles for chosen unit pairs, and against
// weightRows, which recomputes the twelve rows for a source unit. The enumerators serve as source
// numbers and as row indexes, so their order must match the table: 0 to 3 are English, 4 to 11
// metric. Comparisons are exact, so the order of multiplications and divisions in weightRows
// matters as much as the factors.
enum Row { LongTon, ShortTon, Pound, Ounce, Ton, Kilogram, Hectogram, Dekagram, Gram, Decigram, Centigram, Milligram };

struct Example {
    Row source;
    Row row;
    double expected;
};

const Example kExamples[] = {
    {Pound, LongTon, 0.0004464285714285714},
    {Pound, ShortTon, 0.0005},
    {Pound, Pound, 1},
    {Pound, Ounce, 16},
    {Pound, Ton, 0.00045359237000000004},
    {Pound, Kilogram, 0.45359237},
    {Pound, Hectogram, 4.535923700000001},
    {Pound, Milligram, 453592.3700000001},
    {LongTon, ShortTon, 1.12},
    {LongTon, Pound, 2240},
    {LongTon, Ounce, 35840},
    {LongTon, Kilogram, 1016.0469088000001},
    {Kilogram, Pound, 2.2046226218487757},
    {Kilogram, Ounce, 35.27396194958041},
    {Kilogram, Kilogram, 1},
    {Kilogram, Ton, 0.001},
    {Kilogram, Gram, 1000},
    {Gram, Gram, 1.0000000000000002},
    {Gram, Milligram, 1000.0000000000001},
    {Ton, Pound, 2204.622621848776},
    {Ton, Ton, 1.0000000000000002},
};

TEST(Weight, WorkedExamplesAreExactDoubles) {
    for (const Example& e : kExamples)
        EXPECT_EQ(convert(weight(), e.source, 1)[e.row], e.expected) << "source " << e.source << " row " << e.row;
}

// Weight's rules written out: English walks up nearest first; a metric source goes to
// pounds, comes back to its own unit, and its rows walk up farthest first.
std::array<double, 12> weightRows(int source, double v) {
    const double e[3] = {1.12, 2000, 16};
    const double m[7] = {1000, 10, 10, 10, 10, 10, 10};
    const double link = 0.45359237;
    std::array<double, 12> out{};
    // Fills rows 0 to 3 from a value in unit from. Each row starts again from x0, so rounding in
    // one row does not reach the next: 1 Pound becomes 1 / 2000 / 1.12 Long Tons.
    auto english = [&](int from, double x0) {
        for (int r = 0; r < 4; ++r) {
            double x = x0;
            for (int i = from; i < r; ++i) x = x * e[i];
            for (int i = from - 1; i >= r; --i) x = x / e[i];
            out[r] = x;
        }
    };
    if (source < 4) {
        english(source, v);
        // Brings the source to pounds before the metric link: 1 Long Ton is 1 x 1.12 x 2000 =
        // 2240. Ounce lies below Pound, so the loop skips it and it is divided by 16.
        double h = v;
        for (int i = source; i < 2; ++i) h = h * e[i];
        if (source == 3) h = h / 16;
        h = h * link;
        out[4] = h / 1000;
        for (int r = 1; r < 8; ++r) {
            double x = h;
            for (int i = 1; i < r; ++i) x = x * 10;
            out[4 + r] = x;
        }
        return out;
    }
    const int s = source - 4;
    double pounds = v;
    if (s == 0) pounds = pounds * 1000;
    // Smaller units are multiplied by 0.1 once per step up to Kilogram, three times for Gram.
    // Dividing by 10 or by 1000 could round differently.
    for (int i = 1; i < s; ++i) pounds = pounds * 0.1;
    pounds = pounds / link;
    english(2, pounds);
    // The source's own value is rebuilt from pounds, not taken from v, because the rounding of the
    // round trip belongs to the result: 1 Gram shows Gram as 1.0000000000000002.
    double h = pounds;
    if (s == 0) h = h / 1000;
    for (int i = 1; i < s; ++i) h = h / 0.1;
    h = h * link;
    for (int r = 0; r < 8; ++r) {
        double x = h;
        for (int i = s; i < r; ++i) x = x * m[i];
        for (int i = r; i < s; ++i) x = x / m[i];  // farthest first
        out[4 + r] = x;
    }
    return out;
}

TEST(Weight, EverySourceUnitFollowsTheRules) {
    // The reference returns exactly twelve rows, so the table must have that many before they are
    // compared.
    ASSERT_EQ(weight().rows(), Milligram + 1);
    testing::expectEveryRowAsReference(weight(), weightRows);
}

}  // namespace
}  // namespace calcora
