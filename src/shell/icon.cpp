// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora's icon.
#include "shell/icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace calcora {

QIcon calcoraIcon() {
    static const QIcon icon = [] {
        QIcon out;
        QSvgRenderer svg(QStringLiteral(":/icons/org.calcora.Calcora.svg"));
        if (!svg.isValid()) {
            qWarning("Calcora's icon could not be read from the resources");
            return out;
        }
        // Drawn at each size a title bar, a task list or a window switcher asks for.
        for (int size : {16, 20, 24, 32, 48, 64, 128, 256}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            svg.render(&painter);
            painter.end();
            out.addPixmap(pixmap);
        }
        return out;
    }();
    return icon;
}

}  // namespace calcora
