// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The elements windows, each registered under its form name.
#include "elements/register.h"

#include "elements/cardtext.h"
#include "elements/per.h"

namespace calcora {

void registerElementsWindows(Session& session) {
    registerPeriodicTable(session);
    installCardAccessibility();
}

}  // namespace calcora
