// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames, outlines and connectors of the formula windows as numbered line segments.
#include <gtest/gtest.h>

#include "formulas/core/outlines.h"

namespace calcora {
namespace {

// Direction counts: a line with its two ends swapped is not the same, even though it would cover
// the same points.
bool same(const LineDef& a, const LineDef& b) {
    return a.name == b.name && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// The last two arguments of frame bound the gap: the top edge runs from 120 to 600 and again from
// 2040 to 3720. The right, bottom and left edges follow, and a later line() takes the next number,
// Line6.
TEST(FormulaOutlines, FrameLeavesAGapInItsTopEdgeAndNumbersItsLines) {
    const std::vector<LineDef> lines = Outlines().frame(120, 120, 3720, 4320, 600, 2040).line(1, 2, 3, 4);
    const std::vector<LineDef> expected{
        {"Line1", 120, 120, 600, 120},    {"Line2", 2040, 120, 3720, 120}, {"Line3", 3720, 120, 3720, 4320},
        {"Line4", 3720, 4320, 120, 4320}, {"Line5", 120, 4320, 120, 120},  {"Line6", 1, 2, 3, 4},
    };
    // Stops on a different count, since the loop indexes both lists together.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(same(lines[i], expected[i])) << i;
}

// Three points give three lines, the last one returning to the first point. The box ends at 240 +
// 1455 = 1695 and 2400 + 615 = 3015.
TEST(FormulaOutlines, PolygonClosesAndBoxUsesWidthAndHeight) {
    const std::vector<LineDef> lines =
        Outlines().polygon({{5160, 240}, {4080, 720}, {5040, 1440}}).box(240, 2400, 1455, 615);
    const std::vector<LineDef> expected{
        {"Line1", 5160, 240, 4080, 720},  {"Line2", 4080, 720, 5040, 1440},  {"Line3", 5040, 1440, 5160, 240},
        {"Line4", 240, 2400, 1695, 2400}, {"Line5", 1695, 2400, 1695, 3015}, {"Line6", 1695, 3015, 240, 3015},
        {"Line7", 240, 3015, 240, 2400},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(same(lines[i], expected[i])) << i;
}

}  // namespace
}  // namespace calcora
