// The three angle formulas of the Circle Angles/Arcs window: secants, intersecting chords, inscribed angle.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
const std::vector<FormulaRecord>& circleFormulas();
}
