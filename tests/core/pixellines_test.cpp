// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn lines on the device's pixel grid: equal edges at every scale, closed corners.
#include <gtest/gtest.h>

#include "shell/core/pixellines.h"

namespace calcora {
namespace {

const DeviceGrid kGrids[] = {
    {1, 0, 0},
    {1.25, 0, 0},
    {1.5, 0, 0},
    {1.75, 0, 0},
    {2, 0, 0},
    {2.5, 0, 0},
    {3, 0, 0},
    // A window drawn at a device offset that is not a whole pixel (an image print, a part of a window).
    {1.5, 0.5, 7.5},
    {1.25, 3.3, 0.7},
    {2, 1, 1},
};

// The rectangle at pixels 16 to 113 by 160 to 201 (the Area window's rectangle) at every scale.
TEST(PixelLines, ABoxsFourEdgesAreEquallyWideAndMeetAtItsCorners) {
    const int left = 16, top = 160, right = 113, bottom = 201;
    for (const DeviceGrid& g : kGrids) {
        SCOPED_TRACE(testing::Message() << "scale " << g.scale << " at " << g.dx << "," << g.dy);
        const DeviceStroke t = deviceStroke(left, top, right, top, g), r = deviceStroke(right, top, right, bottom, g),
                           b = deviceStroke(right, bottom, left, bottom, g),
                           l = deviceStroke(left, bottom, left, top, g);
        for (const DeviceStroke& s : {t, r, b, l}) {
            EXPECT_TRUE(s.straight);
            EXPECT_EQ(s.x1, static_cast<int>(s.x1));  // whole device pixels
            EXPECT_EQ(s.y2, static_cast<int>(s.y2));
            EXPECT_EQ(s.width, lineWidth(g.scale));
        }
        EXPECT_EQ(t.y2 - t.y1, b.y2 - b.y1);
        EXPECT_EQ(l.x2 - l.x1, r.x2 - r.x1);
        EXPECT_EQ(t.y2 - t.y1, l.x2 - l.x1);
        EXPECT_EQ(t.y2 - t.y1, lineWidth(g.scale));
        // Corners: each edge reaches the outer side of the edges it meets, and no further.
        EXPECT_EQ(t.x1, l.x1);
        EXPECT_EQ(t.x2, r.x2);
        EXPECT_EQ(b.x1, l.x1);
        EXPECT_EQ(b.x2, r.x2);
        EXPECT_EQ(l.y1, t.y1);
        EXPECT_EQ(l.y2, b.y2);
        EXPECT_EQ(r.y1, t.y1);
        EXPECT_EQ(r.y2, b.y2);
    }
}

TEST(PixelLines, LinesAreOneDevicePixelWideUpTo1Point5TimesTwoFrom1Point5) {
    const struct {
        double scale;
        int width;
    } cases[] = {{1, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {2, 2}, {2.5, 3}, {3, 3}, {0.5, 1}};
    for (const auto& c : cases) EXPECT_EQ(lineWidth(c.scale), c.width) << c.scale;
}

// At the scale of one, a line covers the pixels from one end to the other, both included.
TEST(PixelLines, AtScaleOneALineCoversItsOwnPixels) {
    const DeviceStroke h = deviceStroke(30, 8, 10, 8, {});
    EXPECT_EQ(h.x1, 10);
    EXPECT_EQ(h.x2, 31);
    EXPECT_EQ(h.y1, 8);
    EXPECT_EQ(h.y2, 9);
    const DeviceStroke dot = deviceStroke(4, 5, 4, 5, {});
    EXPECT_TRUE(dot.straight);
    EXPECT_EQ(dot.x2 - dot.x1, 1);
    EXPECT_EQ(dot.y2 - dot.y1, 1);
}

// A triangle's slanting sides end in the middle of its base's end pixels, so that they
// close the corners the base leaves.
TEST(PixelLines, SlantingLinesEndInTheMiddleOfTheStraightEdgesEnds) {
    for (const DeviceGrid& g : kGrids) {
        SCOPED_TRACE(testing::Message() << "scale " << g.scale << " at " << g.dx << "," << g.dy);
        const DeviceStroke base = deviceStroke(272, 160, 360, 160, g);  // the isosceles triangle
        const DeviceStroke side = deviceStroke(320, 96, 272, 160, g);
        ASSERT_FALSE(side.straight);
        EXPECT_EQ(side.width, base.y2 - base.y1);
        EXPECT_DOUBLE_EQ(side.x2, base.x1 + side.width / 2.0);
        EXPECT_DOUBLE_EQ(side.y2, (base.y1 + base.y2) / 2);
    }
}

}  // namespace
}  // namespace calcora
