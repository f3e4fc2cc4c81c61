// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom a run starts at: the forms follow the desktop's font size.
#pragma once

#include <QFont>
#include <QString>

namespace calcora {

// The zoom step matching `general`, the desktop's general font, against the default size of the
// platform theme and desktop named (QT_QPA_PLATFORMTHEME's and XDG_CURRENT_DESKTOP's forms).
int zoomForDesktopFont(const QFont& general, const QString& platformTheme, const QString& currentDesktop);
// The same for the desktop Calcora runs on, as Qt's platform theme reports its font.
int desktopZoom();

}  // namespace calcora
