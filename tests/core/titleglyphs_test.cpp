// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title-bar buttons' glyphs: inside their buttons at every scale and size.
#include <gtest/gtest.h>

#include "shell/core/titleglyphs.h"

namespace calcora {
namespace {

bool inside(const DeviceRect& inner, const DeviceRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height && inner.width > 0 && inner.height > 0;
}

// Buttons as the styles lay them out at 1x to 3x, and a few smaller than any of them.
TEST(TitleGlyphs, EveryGlyphLiesInsideItsButton) {
    const struct {
        double scale;
        DeviceRect button;
    } cases[] = {{1, {300, 2, 15, 15}}, {1.25, {375, 3, 19, 18}}, {1.5, {451, 3, 23, 22}}, {2, {600, 4, 30, 30}},
                 {3, {900, 6, 45, 45}}, {1, {0, 0, 9, 9}},        {2, {10, 10, 8, 12}},    {1, {5, 5, 6, 4}}};
    for (const auto& c : cases)
        for (const TitleGlyph g :
             {TitleGlyph::Minimize, TitleGlyph::Maximize, TitleGlyph::Restore, TitleGlyph::Close}) {
            SCOPED_TRACE(testing::Message() << "glyph " << int(g) << " at scale " << c.scale << " in " << c.button.width
                                            << "x" << c.button.height);
            const GlyphShape shape = titleGlyph(g, c.button, c.scale);
            EXPECT_TRUE(inside(shape.box, c.button));
            for (const DeviceRect& r : shape.fills) EXPECT_TRUE(inside(r, shape.box));
            for (const GlyphShape::Stroke& s : shape.strokes)
                for (const double x : {s.x1, s.x2}) {
                    EXPECT_GE(x, shape.box.left);
                    EXPECT_LE(x, shape.box.left + shape.box.width);
                }
            EXPECT_EQ(shape.strokes.empty(), g != TitleGlyph::Close);
        }
}

// The glyph is centred in its button, to the device pixel.
TEST(TitleGlyphs, AGlyphIsCentredInItsButton) {
    const DeviceRect button{451, 3, 23, 22};
    const GlyphShape shape = titleGlyph(TitleGlyph::Maximize, button, 1.5);
    const int leftRoom = shape.box.left - button.left,
              rightRoom = button.left + button.width - shape.box.left - shape.box.width;
    const int topRoom = shape.box.top - button.top,
              bottomRoom = button.top + button.height - shape.box.top - shape.box.height;
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1);
    EXPECT_LE(std::abs(topRoom - bottomRoom), 1);
}

}  // namespace
}  // namespace calcora
