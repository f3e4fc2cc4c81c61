// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three angle formulas of the Circle Angles/Arcs window: secants, intersecting chords, inscribed angle.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
enum class CircleFormula { Secants, IntersectingChord, InscribedAngle };
// In the order of CircleFormula.
const std::vector<FormulaRecord>& circleFormulas();
}  // namespace calcora
