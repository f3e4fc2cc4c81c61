// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that knows every subsystem's windows.
#include "allwindows.h"

#include "conversions/register.h"
#include "elements/register.h"
#include "formulas/register.h"
#include "start/register.h"

namespace calcora {

void registerAllWindows(Session& session) {
    registerStartWindows(session);
    registerConversionsWindows(session);
    registerFormulasWindows(session);
    registerElementsWindows(session);
}

}  // namespace calcora
