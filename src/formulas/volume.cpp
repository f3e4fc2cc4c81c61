// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Volume window "Volume": the formula buttons in a frame at the top, the
// three-row formula panel below, Close at the bottom.
#include "formulas/compact.h"
#include "formulas/core/volume.h"
#include "formulas/register.h"

namespace calcora {

void registerVolume(Session& session) {
    registerCompactWindow(session, 
        {
            .name = "Volume",
            .caption = "Volume",
            .height = 4245,
            .layout = {.rows = 3},
            .buttons =
                {
                    {Kind::Button, "Command1", "Cylinder", 360, 240, 1335, 495, Flag::WordWrap},
                    {Kind::Button, "Command4", "Cube", 2160, 240, 1335, 495, Flag::WordWrap},
                    {Kind::Button, "Command5", "Rectangular Prism", 360, 960, 1335, 495, Flag::WordWrap},
                    {Kind::Button, "Command6", "Sphere", 2160, 960, 1335, 495, Flag::WordWrap},
                },
            .tabOrder = {"Command7", "Command4", "Command5", "Command6", "Command1"},
        },
        volumeFormulas);
}

}  // namespace calcora
