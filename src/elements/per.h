// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table window "Per": one button per element, each showing the element card.
#pragma once

#include <string_view>

#include "shell/core/handles.h"

namespace calcora {

class Session;

// The table's controls: Close, and the element buttons `Command`n, declared by the numbers the
// element grid gives them (from 1 to 110, Close's number aside).
struct PeriodicTableControls : Controls<PeriodicTableControls> {
    static constexpr std::string_view form = "Per";
    static constexpr Button close{"Command80"};
    static constexpr int closeNumber = 80, lastElementButton = 110;
    // The element button numbered n.
    static Button elementButton(int n);
};

void registerPeriodicTable(Session& session);
}  // namespace calcora
