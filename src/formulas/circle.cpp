// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Circle Angles/Arcs window "Circl": three angle formulas on a panel of two rows.
#include "formulas/compact.h"
#include "formulas/core/circle.h"
#include "formulas/register.h"

namespace calcora {

void registerCircleAngles(Session& session) {
    registerCompactWindow(session, 
        {
            .name = "Circl",
            .caption = "Circle Angles/Arcs",
            .height = 4245,
            .layout = {.rows = 2, .closeFlags = Flag::CancelButton},
            .buttons =
                {
                    {Kind::Button, "Command1", "Secants", 360, 240, 1215, 495, Flag::WordWrap},
                    {Kind::Button, "Command6", "Inscribed Angle", 2280, 240, 1215, 495, Flag::WordWrap},
                    {Kind::Button, "Command5", "Intersecting Chord", 1200, 960, 1455, 495, Flag::WordWrap},
                },
            .tabOrder = {"Command7", "Command5", "Command6", "Command1"},
        },
        circleFormulas);
}

}  // namespace calcora
