// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font size as a starting zoom.
#include "shell/system/desktopzoom.h"

#include <QFontDatabase>

#include "shell/core/zoom.h"

namespace calcora {

int zoomForDesktopFont(const QFont& general, const QString& platformTheme, const QString& currentDesktop) {
    // A font given in pixels counts at the 96 pixels to the inch that points are laid out at.
    const double points = general.pointSizeF() > 0 ? general.pointSizeF() : general.pixelSize() * 72.0 / 96.0;
    return zoomForFont(points, desktopDefaultPoints(platformTheme.toStdString(), currentDesktop.toStdString()));
}

int desktopZoom() {
    // What Qt reads to choose its platform theme, to know the size that theme starts with.
    return zoomForDesktopFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                              qEnvironmentVariable("QT_QPA_PLATFORMTHEME"),
                              qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
}

}  // namespace calcora
