// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window "Main": the way to the choosers, the periodic table and Exit.
#include "shell/register.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "shell/session.h"

namespace calcora {
namespace {

FormDef mainForm() {
    return {
        .name = "Main",
        .caption = "Main",
        .width = 1700,
        .height = 1265,
        .fixedBorder = true,
        .noControlBox = true,
        .menus = Menus::WindowOnly,
        .controls =
            {
                {Kind::Button, "Command1", "Conversions", 0, 0, 1695, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command2", "Formulas", 0, 240, 1695, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command4", "Table of the Elements", 0, 480, 1695, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command5", "Exit", 0, 720, 1695, 255},
            },
        .tabOrder = {"Command2", "Command4", "Command5", "Command1"},
        .focus = "Command2",
    };
}

// Back to normal state and its own size, also after a tool window was maximised. The
// sub-window hides itself while it changes state, which would move the focus on to the next
// button (Exit, when the periodic table closes from "Table of the Elements"): the button that
// had it keeps it, and is not left for a moment.
void resetMain(ChildWindow* w) {
    QMdiSubWindow* sub = w->subWindow();
    if (!sub) return;
    if (sub->isMinimized() || sub->isMaximized()) {
        QWidget* focused = QApplication::focusWidget();
        const bool kept = focused && w->isAncestorOf(focused);
        if (kept) focused->clearFocus();
        sub->showNormal();
        if (kept && focused->isVisible()) focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    sub->resize(w->pixels(w->def().width), w->pixels(w->def().height));
}

ChildWindow* makeMain(Session& session, std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(session, std::move(table));
    w->onClick("Command1", [w] { w->session().openWindow("Conv1"); });
    w->onClick("Command2", [w] { w->session().openWindow("Formum"); });
    w->onClick("Command4", [w] { w->session().openWindow("Per"); });
    w->onClick("Command5", [w] { w->session().exitProgram(); });
    QObject::connect(w, &ChildWindow::loading, w, [w] { resetMain(w); });
    QObject::connect(w, &ChildWindow::activated, w, [w] { resetMain(w); });
    return w;
}

}  // namespace

void registerMainMenu(Session& session) { session.registerWindow("Main", mainForm, makeMain); }

}  // namespace calcora
