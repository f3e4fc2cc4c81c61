// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four volume formulas: cylinder, cube, rectangular prism and sphere.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
enum class VolumeFormula { Cylinder, Cube, RectangularPrism, Sphere };
// In the order of VolumeFormula.
const std::vector<FormulaRecord>& volumeFormulas();
}  // namespace calcora
