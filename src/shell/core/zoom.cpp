// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps.
#include "shell/core/zoom.h"

#include <algorithm>
#include <cmath>

namespace calcora {

int zoomIn(int percent) {
    for (int step : kZoomSteps)
        if (step > percent) return step;
    return kZoomSteps.back();
}

int zoomOut(int percent) {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent) return *it;
    return kZoomSteps.front();
}

int zoomForFont(double points, double defaultPoints) {
    if (!(points > defaultPoints) || !(defaultPoints > 0)) return kZoomSteps.front();
    // Nearest on a ratio scale: 2.2 times is nearer 200 than 250 %.
    const double wanted = std::log(points / defaultPoints * 100);
    int best = kZoomSteps.front();
    for (int step : kZoomSteps)
        if (std::abs(std::log(double(step)) - wanted) <= std::abs(std::log(double(best)) - wanted)) best = step;
    return best;
}

}  // namespace calcora
