// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formulas windows, each registered under its form name by its own file.
#include "formulas/register.h"

namespace calcora {

void registerFormulasWindows(Session& session) {
    registerArea(session);
    registerPerimeter(session);
    registerVolume(session);
    registerPrice(session);
    registerCircleAngles(session);
    registerScientific(session);
    registerSineCosineTangent(session);
}

}  // namespace calcora
