// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title-bar buttons' glyphs in device pixels.
#include "shell/core/titleglyphs.h"

#include <algorithm>
#include <cmath>

#include "shell/core/pixellines.h"

namespace calcora {
namespace {

int rounded(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// A window's outline: its top edge heavy, as a title bar, its other edges thin.
void outline(std::vector<DeviceRect>& out, int left, int top, int side, int thin, int heavy) {
    out.push_back({left, top, side, heavy});
    out.push_back({left, top, thin, side});
    out.push_back({left + side - thin, top, thin, side});
    out.push_back({left, top + side - thin, side, thin});
}

}  // namespace

GlyphShape titleGlyph(TitleGlyph glyph, const DeviceRect& button, double scale) {
    const int thin = lineWidth(scale);
    const int heavy = std::max(2, rounded(2 * scale));
    const int room = std::min(button.width, button.height);
    const int side = std::clamp(rounded(room * 0.6), std::min(room, 3 * heavy), room);
    GlyphShape shape;
    shape.box = {button.left + (button.width - side) / 2, button.top + (button.height - side) / 2, side, side};
    const int left = shape.box.left, top = shape.box.top;
    switch (glyph) {
    case TitleGlyph::Minimize: shape.fills.push_back({left, top + side - heavy, side, heavy}); break;
    case TitleGlyph::Maximize: outline(shape.fills, left, top, side, thin, heavy); break;
    case TitleGlyph::Restore: {
        // The window in front at the bottom left; of the one behind it, what shows above and right of it.
        const int offset = std::min(std::max(heavy + thin, rounded(side * 0.3)), side / 2);
        const int front = side - offset;
        const int backLeft = left + offset;
        shape.fills.push_back({backLeft, top, front, heavy});
        shape.fills.push_back({backLeft, top, thin, offset});
        shape.fills.push_back({backLeft + front - thin, top, thin, front});
        shape.fills.push_back({left + front, top + front - thin, offset, thin});
        outline(shape.fills, left, top + offset, front, thin, heavy);
        break;
    }
    case TitleGlyph::Close:
        shape.strokes = {{double(left), double(top), double(left + side), double(top + side)},
                         {double(left + side), double(top), double(left), double(top + side)}};
        shape.strokeWidth = heavy;
        break;
    }
    return shape;
}

}  // namespace calcora
