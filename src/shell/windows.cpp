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

std::map<std::string, WindowFactory, std::less<>>& factories() {
    static std::map<std::string, WindowFactory, std::less<>> f;
    return f;
}

std::map<std::string, QPointer<ChildWindow>, std::less<>>& open() {
    static std::map<std::string, QPointer<ChildWindow>, std::less<>> o;
    return o;
}

ChildWindow* create(std::string_view formName) {
    auto f = factories().find(formName);
    MainFrame* frame = MainFrame::instance();
    if (f == factories().end() || !frame) return nullptr;
    ChildWindow* w = f->second();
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

void registerWindow(std::string_view formName, WindowFactory factory) {
    factories()[std::string(formName)] = std::move(factory);
}

ChildWindow* findWindow(std::string_view formName) {
    auto it = open().find(formName);
    if (it == open().end()) return nullptr;
    ChildWindow* w = it->second.data();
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
