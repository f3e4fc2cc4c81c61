// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs of a child window's title-bar buttons, as desktops draw them: a bar for
// Minimize, a window for Maximize, two windows for Restore, a cross for Close; in whole
// device pixels, so that they stay crisp at any scale.
#pragma once

#include <vector>

namespace calcora {

enum class TitleGlyph { Minimize, Maximize, Restore, Close };

// A rectangle of whole device pixels.
struct DeviceRect {
    int left, top, width, height;
};

struct GlyphShape {
    DeviceRect box;                 // the square the glyph fills, centred in its button
    std::vector<DeviceRect> fills;  // Minimize, Maximize, Restore: the device pixels filled
    struct Stroke {
        double x1, y1, x2, y2;
    };
    std::vector<Stroke> strokes;  // Close: the two arms, corner to corner of the box
    double strokeWidth = 0;       // device pixels across an arm (antialiased)
};

// The glyph drawn in a button of the given device rectangle, on a device of `scale`
// device pixels to a pixel.
GlyphShape titleGlyph(TitleGlyph glyph, const DeviceRect& button, double scale);

}  // namespace calcora
