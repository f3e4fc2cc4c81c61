// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's own windows, each registered under its form name.
#include "shell/register.h"

namespace calcora {

void registerShellWindows(Session& session) {
    registerMainMenu(session);
    registerChoosers(session);
}

}  // namespace calcora
