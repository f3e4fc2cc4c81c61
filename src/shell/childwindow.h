// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every child window of the frame shares: placement, the close control
// and Esc, the File menu (Save As, Print, Close) and the Window menu.
#pragma once

#include <QMenu>
#include <QMdiSubWindow>

#include "shell/commondialog.h"
#include "shell/form.h"

namespace calcora {

class MainFrame;

class ChildWindow : public Form {
    Q_OBJECT
public:
    explicit ChildWindow(std::shared_ptr<const FormDef> def);

    QMdiSubWindow* subWindow() const;
    // The frame the window lies in, reached through its sub-window's MDI area; nullptr
    // while it is in none.
    MainFrame* frame() const;
    void close();  // destroys the window and all its state

    // The menus the frame shows while this window is active.
    QList<QMenu*> menus() const { return menus_; }
    QAction* action(std::string_view name) const;  // "mSaveAs", "mPrint", "mClose", "mArrange"

    // File > Save As and File > Print as the form's table says.
    void saveAs();
    void print();

    // Lines of the form's export as text.
    QStringList exportLines() const;
    // The export lines to the clipboard, each ended by a line feed (Ctrl+C, "Copy All").
    void copyAll() const;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setUpCopy();
    QLabel* resultAt(const QPoint& at) const;
    void showCopyMenu(QLabel* value, const QPoint& globalAt);
    void imagePrint(int copies);
    void linePrint(int copies);
    void tell(const QString& text);

    QList<QMenu*> menus_;
    CommonDialog* fileDialog_ = nullptr;  // result windows only
    bool closing_ = false;
};

}  // namespace calcora
