// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys kept to the window they were pressed in.
#include "shell/windows/keystrokes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace calcora {
namespace {

// The child window a widget belongs to, or its own top-level window (a dialog, a menu).
QObject* windowOf(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(p)) return p;
    return w->window();
}

}  // namespace

KeyStrokes::KeyStrokes(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

KeyStrokes::~KeyStrokes() { qApp->removeEventFilter(this); }

bool KeyStrokes::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (!watched->isWidgetType()) return false;  // the window system's window: the widgets follow
    if (event == decided_ && type == decidedType_ && decidedAt_ && watched == decidedAt_->parent()) {
        decidedAt_ = watched;
        return swallowed_;
    }

    auto* key = static_cast<QKeyEvent*>(event);
    Stroke& stroke = strokes_[key->key()];
    QObject* window = windowOf(watched);
    const bool repeat = key->isAutoRepeat() ||
                        (type != QEvent::KeyRelease && key->timestamp() != 0 && key->timestamp() == stroke.lastRelease);
    bool swallow = false;
    if (type == QEvent::KeyRelease) {
        swallow = stroke.window != window;
        stroke.lastRelease = key->timestamp();
    } else if (repeat) {
        swallow = stroke.window != window;
    } else if (type == QEvent::KeyPress) {
        stroke.window = window;  // a new stroke
    }
    if (swallow && type == QEvent::ShortcutOverride) event->accept();  // the key is taken: no shortcut
    decided_ = event;
    decidedType_ = type;
    decidedAt_ = watched;
    swallowed_ = swallow;
    return swallow;
}

}  // namespace calcora
