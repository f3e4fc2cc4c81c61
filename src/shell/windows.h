// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
// a window already open comes to the front and becomes the active one, restored if it was
// minimised, with its state, size and position unchanged and no load step run again.
// Returns nullptr for a form not built yet.
ChildWindow* openWindow(std::string_view formName);
// The window a partner writes into by name (a table for its value-entry dialog): the open
// window, left where it is, or, if it was closed, a new one opened as openWindow opens it.
ChildWindow* partnerWindow(std::string_view formName);
// The open window of that form, or nullptr.
ChildWindow* findWindow(std::string_view formName);

}  // namespace calcora
