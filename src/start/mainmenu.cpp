// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu window "Main": the way to the choosers, the periodic table and Exit.
#include "start/register.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "shell/forms/formview.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

// The main menu window's controls: a button per way on.
struct MainControls : Controls<MainControls> {
    static constexpr std::string_view form = "Main";
    static constexpr Button conversions{"Command1"};
    static constexpr Button formulas{"Command2"};
    static constexpr Button elements{"Command4"};
    static constexpr Button exit{"Command5"};
};
using C = MainControls;

FormDef mainForm() {
    return {
        .name = std::string(C::form),
        .caption = "Main",
        .width = 1700,
        .height = 1265,
        .fixedBorder = true,
        .noControlBox = true,
        .menus = Menus::WindowOnly,
        .controls =
            {
                control(C::conversions, "Conversions", 0, 0, 1695, 255, Flag::None, kSansSerif825),
                control(C::formulas, "Formulas", 0, 240, 1695, 255, Flag::None, kSansSerif825),
                control(C::elements, "Table of the Elements", 0, 480, 1695, 255, Flag::None, kSansSerif825),
                control(C::exit, "Exit", 0, 720, 1695, 255),
            },
        .tabOrder = names(C::formulas, C::elements, C::exit, C::conversions),
        .focus = C::formulas.str(),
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
    const FormView<C> view(*w);
    view.onClick(C::conversions, [w] { w->session().openWindow("Conv1"); });
    view.onClick(C::formulas, [w] { w->session().openWindow("Formum"); });
    view.onClick(C::elements, [w] { w->session().openWindow("Per"); });
    view.onClick(C::exit, [w] { w->session().exitProgram(); });
    QObject::connect(w, &ChildWindow::loading, w, [w] { resetMain(w); });
    QObject::connect(w, &ChildWindow::activated, w, [w] { resetMain(w); });
    return w;
}

}  // namespace

void registerMainMenu(Session& session) { session.registerWindow(std::string(C::form), mainForm, makeMain); }

}  // namespace calcora
