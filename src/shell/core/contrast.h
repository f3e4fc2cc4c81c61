// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour contrast as the accessibility guidelines measure it (relative luminance of
// sRGB), and the colour of the focus ring that keeps its contrast on any palette.
#pragma once

#include <vector>

namespace calcora {

struct Rgb {
    int red, green, blue;  // 0 to 255
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0 for black to 1 for white.
double relativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for two equal colours, 21 for black and white.
double contrastRatio(Rgb a, Rgb b);

// The focus ring keeps this contrast with the flat colours it is drawn on: well above the 3:1 a
// focus indicator needs, so that it keeps 3:1 also beside the style's borders and shading,
// which lie between those colours and the text colour.
inline constexpr double kFocusRingContrast = 7;

// The highlight colour where it has kFocusRingContrast against every background; otherwise the
// highlight mixed towards the text colour, a tenth at a time, as far as that needs (darker on a
// light palette, lighter on a dark one); the text colour itself where nothing short of it does.
Rgb focusRingColour(Rgb highlight, Rgb text, const std::vector<Rgb>& backgrounds);

// A control's boundary (a button's border, a text box's frame, an option's circle) keeps this
// contrast with the colours on both sides of it: above the 3:1 that boundaries need, so that it
// keeps 3:1 also where a curve's edge is antialiased.
inline constexpr double kBoundaryContrast = 3.5;

// `own` (the style's colour) where it has kBoundaryContrast against every background; otherwise
// mixed towards the text colour, a tenth at a time, as far as that needs; the text colour itself
// where nothing short of it does.
Rgb boundaryColour(Rgb own, Rgb text, const std::vector<Rgb>& backgrounds);

// A caption's bar: `bar` where `text` on it has `contrast`, else mixed a tenth at a time towards
// black (under a caption lighter than it) or white (under a darker one) as far as that needs.
Rgb captionBar(Rgb bar, Rgb text, double contrast);

}  // namespace calcora
