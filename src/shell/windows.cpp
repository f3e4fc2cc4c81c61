// The registry of child windows by form name, and the at-most-one-copy rule.
#include "shell/windows.h"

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
    if (ChildWindow* w = findWindow(formName)) return w;
    auto f = factories().find(formName);
    MainFrame* frame = MainFrame::instance();
    if (f == factories().end() || !frame) return nullptr;
    ChildWindow* w = f->second();
    open()[std::string(formName)] = w;
    frame->adopt(w);
    return w;
}

}  // namespace calcora
