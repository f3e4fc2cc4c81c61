// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the formulas windows with the shell, by form name.
#pragma once

#include <vector>

#include "formulas/panel.h"

namespace calcora {

class Session;

void registerFormulasWindows(Session& session);

// One registration per window file, under its form name.
void registerArea(Session& session);               // "Area"
void registerPerimeter(Session& session);          // "Perimeter"
void registerVolume(Session& session);             // "Volume"
void registerPrice(Session& session);              // "Price"
void registerCircleAngles(Session& session);       // "Circl"
void registerScientific(Session& session);         // "SciForm"
void registerSineCosineTangent(Session& session);  // "Sine"

// Each window's formula buttons and the formulas they run.
std::vector<FormulaButton> areaButtons();
std::vector<FormulaButton> perimeterButtons();
std::vector<FormulaButton> volumeButtons();
std::vector<FormulaButton> priceButtons();
std::vector<FormulaButton> circleButtons();
std::vector<FormulaButton> scientificButtons();
std::vector<FormulaButton> sineButtons();

}  // namespace calcora
