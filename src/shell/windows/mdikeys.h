// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of an MDI desktop in the frame: Ctrl+F6 and Ctrl+Shift+F6 go to the next and the
// previous child window as Ctrl+Tab and Ctrl+Shift+Tab do; Alt+- opens the active child
// window's own menu (Restore, Move, Size, Minimize, Maximize, Close; Move and Size go on with the
// arrow keys); F10 opens the frame's menu bar at its first menu; Esc out of the menu bar gives the
// focus back to the control that had it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMainWindow;
class QMdiArea;

namespace calcora {

class MdiKeys : public QObject {
public:
    MdiKeys(QMainWindow* frame, QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSystemMenu() const;
    void enterMenuBar() const;
    void leaveMenuBar();
    static void tellMenuItem();

    QMainWindow* frame_;
    QMdiArea* area_;
    QPointer<QWidget> beforeMenuBar_;  // the control that had the focus when the menu bar took it
};

}  // namespace calcora
