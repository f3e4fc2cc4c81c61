// The nine perimeter formulas: the circle's circumference and the eight shapes of the diagram.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
const std::vector<FormulaRecord>& perimeterFormulas();
}
