// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start windows, each registered under its form name.
#include "start/register.h"

namespace calcora {

void registerStartWindows(Session& session) {
    registerMainMenu(session);
    registerChoosers(session);
}

}  // namespace calcora
