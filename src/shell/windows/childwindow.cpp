// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared child-window behaviour: menus, close control and Esc.
#include "shell/windows/childwindow.h"

#include <QCloseEvent>
#include <QShortcut>

namespace calcora {

// The item belongs to the menu and goes with it. Its object name is what ChildWindow::action later
// finds it by.
QAction* addItem(QMenu* menu, QWidget* owner, const char* name, const QString& text, const QKeySequence& keys,
                 QAction* before) {
    auto* a = new QAction(text, menu);
    menu->insertAction(before, a);
    a->setObjectName(name);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // Several child windows carry the same keys; this context limits them to the window
        // holding the focus.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        owner->addAction(a);  // the shortcut works wherever the focus is inside the window
    }
    return a;
}

// Builds the menus the table asks for, then ties the close control and Esc to their buttons.
ChildWindow::ChildWindow(Session& session, std::shared_ptr<const FormDef> table)
    : Form(std::move(table)), session_(session) {
    // The parameter `table` was moved into Form and is empty by now, so the table is read back
    // from there.
    const FormDef& def = this->def();
    if (def.menus == Menus::FileAndWindow) {
        fileMenu_ = new QMenu("&File", this);
        fileMenu_->setObjectName("mFile");
        connect(addItem(fileMenu_, this, "mClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_F4)), &QAction::triggered,
                this, [this] {
                    // Clicking the button, not closing directly, also runs whatever else is
                    // connected to it, and a disabled button keeps the window open.
                    if (!this->def().closeControl.empty()) button(this->def().closeControl)->click();
                    else closeWindow();
                });
        menus_ << fileMenu_;
    }
    if (def.menus != Menus::None) {
        // Arrange Icons and the zoom of every window (Ctrl+Plus or Ctrl+=, Ctrl+Minus and Ctrl+0, the
        // keypad's too), then the open child windows: the frame does what they say.
        windowMenu_ = new QMenu("&Window", this);
        windowMenu_->setObjectName("mWindow");
        addItem(windowMenu_, this, "mArrange", "&Arrange Icons", {});
        windowMenu_->addSeparator();
        const auto zoomItem = [this](const char* name, const QString& text, QList<QKeySequence> keys) {
            // addItem needs one key to set the context and add the action to the window;
            // setShortcuts then replaces that key with the full list.
            addItem(windowMenu_, this, name, text, keys.front())->setShortcuts(keys);
        };
        zoomItem("mZoomIn", "Zoom &In",
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
        zoomItem("mZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
        zoomItem("mZoomReset", "&Normal Size", {QKeySequence(Qt::CTRL | Qt::Key_0)});
        menus_ << windowMenu_;
    }

    if (!def.closeControl.empty()) onClick(def.closeControl, [this] { closeWindow(); });
    for (const ControlDef& c : def.controls) {
        if (!has(c.flags, Flag::CancelButton)) continue;
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WidgetWithChildrenShortcut);
        QPushButton* b = button(c.name);
        // With the button as context object, the connection ends when the button is destroyed.
        connect(esc, &QShortcut::activated, b, [b] { b->click(); });
    }
}

// The cast gives nullptr while the window's parent is not an MDI sub-window.
QMdiSubWindow* ChildWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// The search goes down through the menus too, and gives nullptr for a name no item has.
QAction* ChildWindow::action(std::string_view name) const { return findChild<QAction*>(toQString(name)); }

void ChildWindow::closeWindow() {
    // Closing the sub-window sends this widget its own close event, which sets closing_; a further
    // call then does nothing.
    if (closing_) return;
    if (QMdiSubWindow* sub = subWindow()) sub->close();
    else QWidget::close();
}

// Reached by the close control, the menu and the sub-window's own close button alike. The event is
// accepted unconditionally, so closing cannot be refused here.
void ChildWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    event->accept();
}

}  // namespace calcora
