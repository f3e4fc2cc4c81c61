// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines snapped to the device's pixels.
#include "shell/core/pixellines.h"

#include <algorithm>
#include <cmath>

namespace calcora {

int lineWidth(double scale) { return std::max(1, static_cast<int>(std::floor(scale + 0.5))); }

int gridStart(int p, double scale, double offset) { return static_cast<int>(std::floor(p * scale + offset + 0.5)); }

DeviceStroke deviceStroke(int x1, int y1, int x2, int y2, const DeviceGrid& g) {
    const int w = lineWidth(g.scale);
    const auto sx = [&](int x) { return gridStart(x, g.scale, g.dx); };
    const auto sy = [&](int y) { return gridStart(y, g.scale, g.dy); };
    if (x1 == x2 || y1 == y2) {
        // Every pixel row and column starts where the grid puts it and is w device pixels
        // wide, so two edges meeting at a corner cover the same device pixels there.
        const int left = sx(std::min(x1, x2)), right = sx(std::max(x1, x2)) + w;
        const int top = sy(std::min(y1, y2)), bottom = sy(std::max(y1, y2)) + w;
        return {true, double(left), double(top), double(right), double(bottom), w};
    }
    // Through the middle of the end pixels' device pixels, where a straight edge's centre runs.
    const double half = w / 2.0;
    return {false, sx(x1) + half, sy(y1) + half, sx(x2) + half, sy(y2) + half, w};
}

}  // namespace calcora
