// The four volume formulas: cylinder, cube, rectangular prism and sphere.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
const std::vector<FormulaRecord>& volumeFormulas();
}
