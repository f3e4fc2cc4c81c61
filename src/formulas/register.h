// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the formulas windows with the shell, by form name.
#pragma once

namespace calcora {

void registerFormulasWindows();

// One registration per window file, under its form name.
void registerArea();                 // "Area"
void registerPerimeter();            // "Perimeter"
void registerVolume();               // "Volume"
void registerPrice();                // "Price"
void registerCircleAngles();         // "Circl"
void registerScientific();           // "SciForm"
void registerSineCosineTangent();    // "Sine"

}  // namespace calcora
