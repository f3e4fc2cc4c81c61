// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every child window of the frame shares: placement, the close control
// and Esc, the File menu (Save As, Print, Close) and the Window menu.
#pragma once

#include <QMenu>
#include <QMdiSubWindow>

#include "shell/form.h"

namespace calcora {

class MainFrame;
class ResultCommands;
class Session;

class ChildWindow : public Form {
    Q_OBJECT
public:
    explicit ChildWindow(std::shared_ptr<const FormDef> def);

    QMdiSubWindow* subWindow() const;
    // The frame the window lies in, reached through its sub-window's MDI area; nullptr
    // while it is in none.
    MainFrame* frame() const;
    // The session of that frame. A window is used only inside a frame: in none, the program ends
    // with the window's name.
    Session& session() const;
    // Closes the window with its sub-window, which destroys it and all its state (QWidget::close
    // would only hide it inside an empty sub-window).
    void closeWindow();

    // The menus the frame shows while this window is active.
    QList<QMenu*> menus() const { return menus_; }
    QAction* action(std::string_view name) const;  // "mSaveAs", "mPrint", "mClose", "mArrange"

    // A result window's commands (Save As, Print, Copy); nullptr for any other window.
    ResultCommands* results() const { return results_; }

    bool isClosing() const { return closing_; }

signals:
    // The window's own load step, run after placement and before it is shown.
    void loading();
    // Each time the window becomes the active child (the main menu window's reset).
    void activated();
    // An image print has put the print look on and is about to draw the window.
    void imagePrinting();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QMenu*> menus_;
    ResultCommands* results_ = nullptr;
    bool closing_ = false;
};

}  // namespace calcora
