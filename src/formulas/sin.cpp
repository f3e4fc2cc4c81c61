// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Sine/Cosine/Tangent window "Sine": six side ratios on a panel of two rows.
#include "formulas/compact.h"
#include "formulas/core/sin.h"
#include "formulas/register.h"

namespace calcora {

void registerSineCosineTangent(Session& session) {
    registerCompactWindow(session, 
        {
            .name = "Sine",
            .caption = "Sine/Cosine/Tangent",
            .height = 4245,
            .layout = {.rows = 2},
            .buttons = sixButtons(975, {"Sine", "Cosine", "Tangent", "Cosecant", "Secant", "CoTangent"}),
            .tabOrder = sixButtonsTabOrder(),
        },
        sineFormulas);
}

}  // namespace calcora
