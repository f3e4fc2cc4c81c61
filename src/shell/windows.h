// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening child windows by form name. Each tool's file registers its windows;
// the shell names what it opens and includes no tool header.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/childwindow.h"

namespace calcora {

// Makes a window of the form from the form's table, which the window shares.
using WindowFactory = std::function<ChildWindow*(std::shared_ptr<const FormDef>)>;
// Makes the form's table; the registry calls it once, when the form is first opened.
using TableMaker = std::function<FormDef()>;

// Registers the form `formName` ("Linear", "Util"): its table and the factory of its window;
// called once per form at start. The table made must carry that name.
void registerWindow(std::string formName, TableMaker table, WindowFactory factory);
// Registers a form whose table is made already, under the table's own name.
void registerWindow(FormDef table, WindowFactory factory);

// Every registered form name, in the order of registration.
std::vector<std::string> registeredForms();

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
