// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time: the worked examples to the last bit, and every source unit against the
// rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"

namespace calcora {
namespace {

enum Row { Millenium, Century, Decade, Year, Month, Week, Day, Hour, Minute, Second };

struct Example {
    Row source;
    Row row;
    double expected;
};

const Example kExamples[] = {
    {Year, Millenium, 0.001},
    {Year, Century, 0.01},
    {Year, Decade, 0.1},
    {Year, Year, 1},
    {Year, Month, 12},
    {Year, Week, 48},
    {Year, Day, 336},
    {Year, Hour, 8064},
    {Year, Minute, 483840},
    {Year, Second, 29030400},
    {Millenium, Second, 29030400000},
    {Second, Minute, 0.016666666666666666},
    {Second, Hour, 0.0002777777777777778},
    {Second, Day, 1.1574074074074073e-05},
    {Century, Millenium, 0.1},
    {Century, Century, 1},
    {Century, Decade, 10},
    {Century, Year, 100},
    {Century, Day, 33600},
    {Decade, Millenium, 0.01},
    {Decade, Century, 0.1},
    {Decade, Decade, 1},
    {Decade, Year, 10},
};

TEST(TimeSpan, WorkedExamplesAreExactDoubles) {
    for (const Example& e : kExamples)
        EXPECT_EQ(convert(timeSpan(), e.source, 1)[e.row], e.expected) << "source " << e.source << " row " << e.row;
}

TEST(TimeSpan, WalkingUpDividesFarthestFirst) {
    const double v = 7;
    EXPECT_EQ(convert(timeSpan(), Month, v)[Millenium], v / 10 / 10 / 10 / 12);
    EXPECT_EQ(convert(timeSpan(), Second, v)[Millenium], v / 10 / 10 / 10 / 12 / 4 / 7 / 24 / 60 / 60);
}

TEST(TimeSpan, EverySourceUnitFollowsTheRules) {
    const double step[9] = {10, 10, 10, 12, 4, 7, 24, 60, 60};
    ASSERT_EQ(timeSpan().rows(), Second + 1);
    testing::expectEveryRowAsReference(timeSpan(), [&step](int source, double v) {
        std::vector<double> rows(10);
        for (int r = 0; r < 10; ++r) {
            double x = v;
            for (int i = source; i < r; ++i) x = x * step[i];
            for (int i = r; i < source; ++i) x = x / step[i];
            rows[r] = x;
        }
        return rows;
    });
}

}  // namespace
}  // namespace calcora
