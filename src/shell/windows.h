// Opening child windows by form name. Each tool's file registers its windows;
// the shell names what it opens and includes no tool header.
#pragma once

#include <functional>
#include <string_view>

#include "shell/childwindow.h"

namespace calcora {

using WindowFactory = std::function<ChildWindow*()>;

// Registers the factory for a form name ("Linear", "Util"); called once per form at start.
void registerWindow(std::string_view formName, WindowFactory factory);

// Creates the window if it is not open (placement, then its own load step) and shows it;
// a window already open is returned unchanged. Returns nullptr for a form not built yet.
ChildWindow* openWindow(std::string_view formName);
// The open window of that form, or nullptr.
ChildWindow* findWindow(std::string_view formName);

}  // namespace calcora
