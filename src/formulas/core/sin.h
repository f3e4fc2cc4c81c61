// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six side ratios of a right triangle; the three reciprocals show their inputs in swapped rows.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
enum class SineFormula { Sine, Cosine, Tangent, Cosecant, Secant, Cotangent };
// In the order of SineFormula.
const std::vector<FormulaRecord>& sineFormulas();
}  // namespace calcora
