// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared child-window behaviour: menus, close control and Esc.
#include "shell/childwindow.h"

#include <QCloseEvent>
#include <QShortcut>

#include "shell/frame.h"
#include "shell/resultcommands.h"
#include "shell/session.h"

namespace calcora {

// Builds a window's menus from its table and turns File/Close, the close control and Esc into
// button clicks or calls of closeWindow. The handlers look the frame up each time they run,
// through the sub-window and its MDI area, so they follow wherever the window lies then. Closing
// ends in closeEvent, whose flag makes later closeWindow calls do nothing.
ChildWindow::ChildWindow(std::shared_ptr<const FormDef> table) : Form(std::move(table)) {
    const FormDef& def = this->def();
    // FileAndWindow passes this test and the one for None below, so it gets both menus; results_
    // stays null for other values.
    if (def.menus == Menus::FileAndWindow) {
        auto* file = new QMenu("&File", this);
        file->setObjectName("mFile");
        results_ = new ResultCommands(*this, file);
        connect(addItem(file, this, "mClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_F4)), &QAction::triggered,
                this, [this] {
                    // Clicking the button, not calling closeWindow, also runs whatever else is
                    // connected to its click.
                    if (!this->def().closeControl.empty()) button(this->def().closeControl)->click();
                    else closeWindow();
                });
        menus_ << file;
    }
    if (def.menus != Menus::None) {
        auto* window = new QMenu("&Window", this);
        window->setObjectName("mWindow");
        connect(addItem(window, this, "mArrange", "&Arrange Icons", {}), &QAction::triggered, this, [this] {
            if (MainFrame* f = frame()) f->arrange();
        });
        // The zoom of every window, Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0, the keypad's too.
        window->addSeparator();
        // The key list must not be empty, since front() is read; setShortcuts then replaces that
        // single key with the whole list.
        const auto zoomItem = [this, window](const char* name, const QString& text, QList<QKeySequence> keys,
                                             void (Session::*change)()) {
            QAction* a = addItem(window, this, name, text, keys.front());
            a->setShortcuts(keys);
            connect(a, &QAction::triggered, this, [this, change] {
                // The frame is tested first because session() ends the program without one.
                if (frame()) (session().*change)();
            });
        };
        zoomItem("mZoomIn", "Zoom &In", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                 &Session::zoomIn);
        zoomItem("mZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Session::zoomOut);
        zoomItem("mZoomReset", "&Normal Size", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &Session::zoomReset);
        // Below them: the open child windows, the active one checked.
        connect(window, &QMenu::aboutToShow, this, [this, window] {
            // Filled just before the menu shows, so it lists the windows open at that moment.
            if (MainFrame* f = frame()) f->listWindows(window);
        });
        menus_ << window;
    }

    if (!def.closeControl.empty()) onClick(def.closeControl, [this] { closeWindow(); });
    for (const ControlDef& c : def.controls) {
        if (!has(c.flags, Flag::CancelButton)) continue;
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // Esc works only while the focus is in this window or a widget inside it.
        esc->setContext(Qt::WidgetWithChildrenShortcut);
        QPushButton* b = button(c.name);
        connect(esc, &QShortcut::activated, b, [b] { b->click(); });
    }
}

QMdiSubWindow* ChildWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

MainFrame* ChildWindow::frame() const {
    const QMdiSubWindow* sub = subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area ? qobject_cast<MainFrame*>(area->window()) : nullptr;
}

Session& ChildWindow::session() const {
    MainFrame* f = frame();
    // qFatal does not return, so f is never null below.
    if (!f) qFatal("Window %s is in no frame, so it has no session", qPrintable(objectName()));
    return f->session();
}

QAction* ChildWindow::action(std::string_view name) const { return findChild<QAction*>(toQString(name)); }

void ChildWindow::closeWindow() {
    // A repeated request, such as a second click on Close, stops here once closeEvent has run.
    if (closing_) return;
    if (QMdiSubWindow* sub = subWindow()) sub->close();
    else QWidget::close();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // Set here and not in closeWindow, so that a close begun elsewhere counts too.
    closing_ = true;
    event->accept();
}

}  // namespace calcora
