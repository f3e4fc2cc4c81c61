// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's zoom: the steps it goes through, and the step that matches a desktop
// font set larger than that desktop's default.
#pragma once

#include <array>
#include <string_view>

namespace calcora {

inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};  // per cent

int zoomIn(int percent);   // the next step up; the largest stays
int zoomOut(int percent);  // the next step down; 100 stays
// The step nearest to the font's size over the desktop's default size (nearest by ratio;
// halfway between two steps, the larger): 100 for a font of the default size or smaller.
int zoomForFont(double points, double defaultPoints);

// The size in points of the general font a desktop gives out of the box, as Qt's platform
// theme reports it: that of the theme Qt is told to use (the first of the names in
// `platformTheme`, QT_QPA_PLATFORMTHEME's form), else that of the theme Qt takes for the
// desktop it runs on (`currentDesktop`, XDG_CURRENT_DESKTOP's form: names separated by ':').
// qt6ct: 12 (with no font chosen in it, it hands on fontconfig's default size); the GTK theme
// and KDE: 10; Qt's GNOME theme: 11; Qt's own generic theme: 9.
double desktopDefaultPoints(std::string_view platformTheme, std::string_view currentDesktop);

}  // namespace calcora
