// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps.
#include "shell/core/zoom.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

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

namespace {

std::vector<std::string> names(std::string_view list, char separator) {
    std::vector<std::string> out(1);
    for (char c : list) {
        if (c == separator) out.emplace_back();
        else out.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

double desktopDefaultPoints(std::string_view platformTheme, std::string_view currentDesktop) {
    const std::string theme = names(platformTheme, ':').front();
    if (theme == "qt6ct" || theme == "qt5ct") return 12;
    if (theme == "gtk3" || theme == "kde") return 10;
    if (theme == "gnome") return 11;
    // No theme named (or a portal's, which follows the desktop): the one Qt takes for the desktop.
    for (const std::string& desktop : names(currentDesktop, ':')) {
        if (desktop == "kde") return 10;
        for (const char* gtk : {"gnome", "unity", "x-cinnamon", "mate", "xfce", "lxde", "budgie", "pantheon"})
            if (desktop == gtk) return 10;  // the GTK theme
    }
    return 9;  // Qt's generic theme
}

}  // namespace calcora
