// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps, and the step a larger desktop font starts at.
#include <gtest/gtest.h>

#include "shell/core/zoom.h"

namespace calcora {
namespace {

// Checks three pure functions against tables: the zoom steps up and down, the step a font size
// starts at, and a desktop's default size. The last supplies the divisor the second needs.
// Stepping past 300 or below 100 returns the end itself, so repeated presses there are harmless.
TEST(Zoom, InAndOutGoStepByStepAndStopAtTheEnds) {
    const std::pair<int, int> in[] = {{100, 125}, {125, 150}, {150, 175}, {175, 200},
                                      {200, 250}, {250, 300}, {300, 300}};
    for (auto [from, to] : in) EXPECT_EQ(zoomIn(from), to) << from;
    const std::pair<int, int> out[] = {{300, 250}, {250, 200}, {200, 175}, {175, 150},
                                       {150, 125}, {125, 100}, {100, 100}};
    for (auto [from, to] : out) EXPECT_EQ(zoomOut(from), to) << from;
}

// The ratio of the two sizes, as a percentage, goes to the closest step: 14/9 is about 156 and
// gives 150, 24/9 is about 267 and gives 250. Ratios under 100 still give 100.
TEST(Zoom, ALargerDesktopFontStartsAtTheNearestStep) {
    struct Case {
        double points, defaultPoints;
        int zoom;
    };
    // clang-format off
    const Case cases[] = {
        {9, 9, 100},   {10, 10, 100}, {8, 10, 100},   {11, 10, 100},  // the default, smaller, a little larger
        {12, 10, 125}, {14, 10, 150}, {14, 9, 150},   {18, 10, 175},  {20, 10, 200}, {20, 9, 200},
        {24, 10, 250}, {24, 9, 250},  {30, 10, 300},  {72, 10, 300},  // no step beyond 300
        {0, 10, 100},  {-1, 10, 100}, {12, 0, 100},                   // no size known
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(zoomForFont(c.points, c.defaultPoints), c.zoom) << c.points << "/" << c.defaultPoints;
}

// A recognised theme wins over the desktop, so qt6ct on KDE gives 12, and the first name in a
// colon-separated list counts. xdgdesktopportal decides nothing and leaves the choice to the
// desktop.
TEST(Zoom, EachDesktopHasTheDefaultFontSizeOfItsTheme) {
    struct Case {
        const char* theme;
        const char* desktop;
        double points;
    };
    const Case cases[] = {
        {"qt6ct", "", 12},
        {"qt6ct", "KDE", 12},
        {"gtk3", "", 10},
        {"gtk3:qt6ct", "", 10},
        {"kde", "", 10},
        {"gnome", "", 11},
        {"", "KDE", 10},
        {"", "GNOME", 10},
        {"", "ubuntu:GNOME", 10},
        {"", "X-Cinnamon", 10},
        {"", "XFCE", 10},
        {"", "LXQt", 9},
        {"", "", 9},
        {"xdgdesktopportal", "KDE", 10},
        {"QT6CT", "", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopDefaultPoints(c.theme, c.desktop), c.points) << c.theme << " / " << c.desktop;
}

}  // namespace
}  // namespace calcora
