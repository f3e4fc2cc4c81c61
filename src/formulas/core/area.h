// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine area formulas: the "Circle" button and the eight shapes of the diagram.
#pragma once

#include <vector>

#include "formulas/core/formula.h"
#include "formulas/core/shapeformula.h"

namespace calcora {
// In the order of ShapeFormula.
const std::vector<FormulaRecord>& areaFormulas();
}  // namespace calcora
