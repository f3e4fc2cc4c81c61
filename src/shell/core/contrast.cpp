// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Relative luminance, contrast ratio and the focus ring's colour.
#include "shell/core/contrast.h"

#include <algorithm>
#include <cmath>

namespace calcora {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `from` moved `tenths` tenths of the way to `to`.
Rgb mixed(Rgb from, Rgb to, int tenths) {
    auto channel = [tenths](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * tenths / 10.0)); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

}  // namespace

double relativeLuminance(Rgb c) { return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue); }

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// `from` mixed towards `to` as little as gives `contrast` against every background; `to` at the most.
Rgb standingOut(Rgb from, Rgb to, const std::vector<Rgb>& backgrounds, double contrast) {
    for (int tenths = 0; tenths < 10; ++tenths) {
        const Rgb colour = mixed(from, to, tenths);
        if (std::ranges::all_of(backgrounds, [&](Rgb b) { return contrastRatio(colour, b) >= contrast; }))
            return colour;
    }
    return to;
}

}  // namespace

Rgb focusRingColour(Rgb highlight, Rgb text, const std::vector<Rgb>& backgrounds) {
    return standingOut(highlight, text, backgrounds, kFocusRingContrast);
}

Rgb boundaryColour(Rgb own, Rgb text, const std::vector<Rgb>& backgrounds) {
    return standingOut(own, text, backgrounds, kBoundaryContrast);
}

Rgb captionBar(Rgb bar, Rgb text, double contrast) {
    const Rgb away = relativeLuminance(text) > relativeLuminance(bar) ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    return standingOut(bar, away, {text}, contrast);
}

}  // namespace calcora
