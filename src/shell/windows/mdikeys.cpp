// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+F6, Alt+- and F10 in the MDI frame.
#include "shell/windows/mdikeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWindow>

namespace calcora {

MdiKeys::MdiKeys(QMainWindow* frame, QMdiArea* area) : QObject(frame), frame_(frame), area_(area) {
    qApp->installEventFilter(this);
    auto* systemMenu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Minus), frame);
    connect(systemMenu, &QShortcut::activated, this, [this] { showSystemMenu(); });
    auto* menuBar = new QShortcut(QKeySequence(Qt::Key_F10), frame);
    connect(menuBar, &QShortcut::activated, this, [this] { enterMenuBar(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        QMenuBar* bar = frame_->menuBar();
        if (now == bar && old && old != bar && frame_->isAncestorOf(old)) beforeMenuBar_ = old;
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && now && menu->windowHandle() == now)
            QMetaObject::invokeMethod(
                this, [] { tellMenuItem(); }, Qt::QueuedConnection);
    });
}

// A menu's own key (Alt+F) pressed while the menu bar already has the focus makes Qt take the
// bar itself for the control to give the focus back to, so that Esc left the focus on the bar,
// where nothing is said. Once Esc has left the bar, the focus goes back where it was before it.
void MdiKeys::leaveMenuBar() {
    QMenuBar* bar = frame_->menuBar();
    if (QApplication::focusWidget() != bar || bar->activeAction() || QApplication::activePopupWidget()) return;
    if (beforeMenuBar_ && beforeMenuBar_->isVisible()) beforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
}

// Ctrl+F6 becomes the Ctrl+Tab the MDI area walks its windows by, so that the two keys are one:
// tapped, it goes back to the window active before; with Ctrl held, each F6 goes one further.
bool MdiKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && event->type() == QEvent::KeyPress && watched == frame_->menuBar())
        QMetaObject::invokeMethod(
            this, [this] { leaveMenuBar(); }, Qt::QueuedConnection);
    if (key->key() != Qt::Key_F6 || !(key->modifiers() & Qt::ControlModifier)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !area_->isAncestorOf(widget)) return false;
    const bool back = key->modifiers() & Qt::ShiftModifier;
    QKeyEvent tab(event->type(), back ? Qt::Key_Backtab : Qt::Key_Tab, key->modifiers(), QString(),
                  key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

// Going from one menu of the bar to the next (Right in File), the window system gives the focus
// back to the frame for a moment between the two menus, after the next menu has told its first
// item: the screen reader then says the frame and its focused control, and the item went
// unsaid. Once the next menu has the focus, its item is told again.
void MdiKeys::tellMenuItem() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->activeAction() || !QAccessible::isActive()) return;
    QAccessibleEvent focus(menu, QAccessible::Focus);
    focus.setChild(static_cast<int>(menu->actions().indexOf(menu->activeAction())));
    QAccessible::updateAccessibility(&focus);
}

// A window without a control box (the main menu window) has no menu of its own.
void MdiKeys::showSystemMenu() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    if (!sub || !(sub->windowFlags() & Qt::WindowSystemMenuHint) || !sub->systemMenu()) return;
    sub->showSystemMenu();
}

void MdiKeys::enterMenuBar() const {
    QMenuBar* bar = frame_->menuBar();
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && a->menu()) return bar->setActiveAction(a);
}

}  // namespace calcora
