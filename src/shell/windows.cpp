// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of child windows by form name, the at-most-one-copy rule, and the
// bringing forward of a window opened again.
#include "shell/windows.h"

#include <QMdiArea>
#include <QPointer>
#include <map>
#include <string>

#include "shell/frame.h"

namespace calcora {
namespace {

// Keeps how each form's table and window are made, and which window of the form is open now.
// Registration fills the first map; openWindow and partnerWindow then ask findWindow for a usable
// window and call create only when there is none, and of the two only openWindow raises a window
// it finds. The maps are statics inside functions, so the first call builds them whatever the
// order of start-up.
struct Registered {
    TableMaker makeTable;
    WindowFactory factory;
    std::shared_ptr<const FormDef> table;  // made on the first opening, shared by every window since
};

std::map<std::string, Registered, std::less<>>& factories() {
    static std::map<std::string, Registered, std::less<>> f;
    return f;
}

std::vector<std::string>& registrationOrder() {
    static std::vector<std::string> names;
    return names;
}

// A QPointer turns null when its window is deleted, so an old entry can stay until create
// overwrites it.
std::map<std::string, QPointer<ChildWindow>, std::less<>>& open() {
    static std::map<std::string, QPointer<ChildWindow>, std::less<>> o;
    return o;
}

ChildWindow* create(std::string_view formName) {
    auto f = factories().find(formName);
    MainFrame* frame = MainFrame::instance();
    if (f == factories().end() || !frame) return nullptr;
    Registered& r = f->second;
    if (!r.table) {
        // A form registered with a finished table has an empty makeTable, but its r.table is set
        // already, so this call is not reached.
        r.table = std::make_shared<const FormDef>(r.makeTable());
        if (r.table->name != formName)
            qFatal("Form %s made a table named %s", std::string(formName).c_str(), r.table->name.c_str());
    }
    ChildWindow* w = r.factory(r.table);
    // Recorded before adopt, so a lookup by name made while adopt runs finds this window.
    open()[std::string(formName)] = w;
    frame->adopt(w);
    return w;
}

void bringToFront(ChildWindow* w) {
    QMdiSubWindow* sub = w->subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) return;
    if (sub->isMinimized()) sub->showNormal();
    area->setActiveSubWindow(sub);
}

}  // namespace

void registerWindow(std::string formName, TableMaker table, WindowFactory factory) {
    // A name registered again replaces its record, table included, but keeps its first place in
    // the order. formName is copied because the next line still needs it.
    auto [it, added] = factories().insert_or_assign(formName, Registered{std::move(table), std::move(factory), {}});
    if (added) registrationOrder().push_back(std::move(formName));
}

void registerWindow(FormDef table, WindowFactory factory) {
    auto made = std::make_shared<const FormDef>(std::move(table));
    std::string name = made->name;
    registerWindow(std::move(name), nullptr, std::move(factory));
    factories().find(made->name)->second.table = std::move(made);
}

std::vector<std::string> registeredForms() { return registrationOrder(); }

ChildWindow* findWindow(std::string_view formName) {
    auto it = open().find(formName);
    if (it == open().end()) return nullptr;
    ChildWindow* w = it->second.data();
    // A window still closing counts as absent, so a new one can take over its entry.
    if (!w || w->isClosing()) return nullptr;
    return w;
}

ChildWindow* openWindow(std::string_view formName) {
    if (ChildWindow* w = findWindow(formName)) {
        bringToFront(w);
        return w;
    }
    return create(formName);
}

ChildWindow* partnerWindow(std::string_view formName) {
    if (ChildWindow* w = findWindow(formName)) return w;
    return create(formName);
}

}  // namespace calcora
