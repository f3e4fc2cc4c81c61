// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI frame "Calcora-Release 1": owns the child windows, shows the active
// child's menus, places new children and cascades them.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <memory>

class QMdiSubWindow;

namespace calcora {

class ChildWindow;
class Session;

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame of the session: opens the main menu window inside itself.
    explicit MainFrame(Session& session);
    ~MainFrame() override;

    QMdiArea* area() const { return area_; }
    Session& session() const { return session_; }

    // Scrolls the frame so that the control, or as much of it as the frame can show, is in view
    // (from its top-left corner); keyboard focus moving to a control does it too.
    void scrollIntoView(QWidget* control);
    // Window > Arrange Icons: cascade the open, non-minimised windows, keeping their sizes.
    void arrange();
    // Refills a Window menu: its own items (Arrange Icons, the zoom), then one item per open child window.
    void listWindows(QMenu* windowMenu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Takes in a window the session opened: at the frame's next cascading default position, with
    // its result commands and its Window menu, then runs its load step and shows it.
    void adopt(ChildWindow* child);
    // Every child window at the zoom: its form, and its place and size (also the restored ones
    // of a maximised window) rescaled.
    void zoomWindows(int percent);
    void showMenusOf(QMdiSubWindow* sub);
    void keepWhole(QMdiSubWindow* sub);

    // The child frames' styles: a slim title bar and border, or none (no control box).
    std::unique_ptr<QStyle> frameStyle_, borderlessStyle_;
    Session& session_;
    QMdiArea* area_;
    QObject* inFront_;  // keeps the active child window in front of the others
    int nextSlot_ = 0;
};

}  // namespace calcora
