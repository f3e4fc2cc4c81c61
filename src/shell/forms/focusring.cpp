// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring's colour and drawing.
#include "shell/forms/focusring.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/core/contrast.h"
#include "shell/forms/formzoom.h"

namespace calcora {
namespace {

Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

}  // namespace

QColor focusRingColor(const QPalette& palette) {
    const Rgb ring = focusRingColour(rgb(palette.color(QPalette::Highlight)), rgb(palette.color(QPalette::WindowText)),
                                     {rgb(palette.color(QPalette::Window)), rgb(palette.color(QPalette::Button)),
                                      rgb(palette.color(QPalette::Base))});
    return QColor(ring.red, ring.green, ring.blue);
}

int focusRingWidth(int zoomPercent) {
    return std::max(1, static_cast<int>(std::lround(kFocusRingWidth * zoomPercent / 100.0)));
}

void paintFocusRing(QPainter& painter, const QRect& outer, const QPalette& palette, int width) {
    const QColor color = focusRingColor(palette);
    const int w = width;
    // Four bands rather than a wide pen: whole pixels at every scale, corners included.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), color);
    painter.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), color);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), color);
}

void paintOwnFocusRing(QWidget* control, const QRect& outer) {
    if (!control->hasFocus()) return;
    QPainter painter(control);
    paintFocusRing(painter, outer, control->palette(), focusRingWidth(zoomOf(control)));
}

// Over the control's border: the ring then stands between the window and the control's face,
// which it has its contrast with, rather than beside a border as dark as itself.
void paintOwnFocusRing(QWidget* control) { paintOwnFocusRing(control, control->rect()); }

QRect focusRingAround(const QRect& geometry, int zoomPercent) {
    const int out = std::max(1, static_cast<int>(std::lround(zoomPercent / 100.0))) + focusRingWidth(zoomPercent);
    return geometry.adjusted(-out, -out, out, out);
}

}  // namespace calcora
