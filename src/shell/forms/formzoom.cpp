// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of a widget's form, found through the widget's parents.
#include "shell/forms/formzoom.h"

#include <QMdiSubWindow>
#include <QVariant>

namespace calcora {
namespace {

const QVariant formZoom(const QWidget* widget) { return widget ? widget->property(kFormZoomProperty) : QVariant(); }

}  // namespace

int zoomOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const QVariant zoom = formZoom(w); zoom.isValid()) return zoom.toInt();
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            if (const QVariant zoom = formZoom(sub->widget()); zoom.isValid()) return zoom.toInt();
        if (w->isWindow()) break;
    }
    return 100;
}

}  // namespace calcora
