// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every child window of the frame shares: placement, the close control
// and Esc, the File menu (Save As, Print, Close) and the Window menu.
#pragma once

#include <QMdiSubWindow>
#include <QMenu>

#include "shell/forms/form.h"

namespace calcora {

class ResultCommands;
class Session;

// A menu item named `name`, put before `before` (at the end where it is nullptr); its keys work
// wherever the focus is inside `owner`.
QAction* addItem(QMenu* menu, QWidget* owner, const char* name, const QString& text, const QKeySequence& keys,
                 QAction* before = nullptr);

class ChildWindow : public Form {
    Q_OBJECT
public:
    // A window of `session`, which it belongs to for its whole life.
    ChildWindow(Session& session, std::shared_ptr<const FormDef> def);

    QMdiSubWindow* subWindow() const;
    // The session the window was made in.
    Session& session() const { return session_; }
    // Closes the window with its sub-window, which destroys it and all its state (QWidget::close
    // would only hide it inside an empty sub-window).
    void closeWindow();

    // The menus the frame shows while this window is active; the frame fills the Window menu.
    QList<QMenu*> menus() const { return menus_; }
    QMenu* fileMenu() const { return fileMenu_; }      // nullptr for a window without one
    QMenu* windowMenu() const { return windowMenu_; }  // nullptr for a window without one
    QAction* action(std::string_view name) const;      // "mSaveAs", "mPrint", "mClose", "mArrange"

    // A result window's commands (Save As, Print, Copy), which the frame gives a window with a File
    // menu; nullptr for any other window.
    ResultCommands* results() const { return results_; }

    bool isClosing() const { return closing_; }

    // What the frame and the print commands tell the window, each emitting its signal below.
    void runLoadStep() { emit loading(); }
    void handleActivation() { emit activated(); }
    void prepareImagePrint() { emit imagePrinting(); }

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
    friend class ResultCommands;  // which makes itself the window's results

    Session& session_;
    QList<QMenu*> menus_;
    QMenu* fileMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    ResultCommands* results_ = nullptr;
    bool closing_ = false;
};

}  // namespace calcora
