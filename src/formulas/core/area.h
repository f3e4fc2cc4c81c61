// The nine area formulas: the "Circle" button and the eight shapes of the diagram.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
const std::vector<FormulaRecord>& areaFormulas();
}
