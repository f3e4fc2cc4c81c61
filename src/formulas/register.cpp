// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formulas windows, each registered under its form name by its own file.
#include "formulas/register.h"

namespace calcora {

void registerFormulasWindows() {
    registerArea();
    registerPerimeter();
    registerVolume();
    registerPrice();
    registerCircleAngles();
    registerScientific();
    registerSineCosineTangent();
}

}  // namespace calcora
