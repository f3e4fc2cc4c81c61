// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time: the worked examples to the last bit, and every source unit against the
// rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"
#include "shell/core/numbers.h"

namespace calcora {
namespace {

enum Row { Millenium, Century, Decade, Year, Month, Week, Day, Hour, Minute, Second };

struct Example {
    Row source;
    Row row;
    double expected;
};

// Below Month every value is the double of the chain 12 x 4.348125 x 7 x 24 x 60 x 60, each
// product rounded to a double on the way: "1 Year" shows Week 52.1775, Day 365.2425,
// Hour 8765.82, Minute 525949.2 and Second 31556952 at 15 digits.
const Example kExamples[] = {
    {Year, Millenium, 0.001},
    {Year, Century, 0.01},
    {Year, Decade, 0.1},
    {Year, Year, 1},
    {Year, Month, 12},
    {Year, Week, 52.177499999999995},
    {Year, Day, 365.24249999999995},
    {Year, Hour, 8765.82},
    {Year, Minute, 525949.2},
    {Year, Second, 31556951.999999996},
    {Millenium, Second, 31556951999.999992},
    {Second, Minute, 0.016666666666666666},
    {Second, Hour, 0.0002777777777777778},
    {Second, Day, 1.1574074074074073e-05},
    {Second, Week, 1.6534391534391535e-06},
    {Second, Month, 3.8026486208173725e-07},
    {Second, Millenium, 3.168873850681143e-11},
    {Century, Millenium, 0.1},
    {Century, Century, 1},
    {Century, Decade, 10},
    {Century, Year, 100},
    {Century, Day, 36524.24999999999},
    {Decade, Millenium, 0.01},
    {Decade, Century, 0.1},
    {Decade, Decade, 1},
    {Decade, Year, 10},
    {Month, Week, 4.348125},
    {Month, Day, 30.436874999999997},
    {Week, Month, 0.22998418858703468},
};

TEST(TimeSpan, WorkedExamplesAreExactDoubles) {
    for (const Example& e : kExamples)
        EXPECT_EQ(convert(timeSpan(), e.source, 1)[e.row], e.expected) << "source " << e.source << " row " << e.row;
}

TEST(TimeSpan, AYearShowsTheMeanGregorianYear) {
    const std::vector<double> rows = convert(timeSpan(), Year, 1);
    std::vector<std::string> shown;
    for (double r : rows) shown.push_back(formatNumber(r));
    EXPECT_EQ(shown, (std::vector<std::string>{"0.001", "0.01", "0.1", "1", "12", "52.1775", "365.2425", "8765.82",
                                               "525949.2", "31556952"}));
}

TEST(TimeSpan, WalkingUpDividesFarthestFirst) {
    const double v = 7;
    EXPECT_EQ(convert(timeSpan(), Month, v)[Millenium], v / 10 / 10 / 10 / 12);
    EXPECT_EQ(convert(timeSpan(), Second, v)[Millenium], v / 10 / 10 / 10 / 12 / 4.348125 / 7 / 24 / 60 / 60);
}

TEST(TimeSpan, EverySourceUnitFollowsTheRules) {
    const double step[9] = {10, 10, 10, 12, 4.348125, 7, 24, 60, 60};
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
