// The twelve physics formulas of the Scientific window.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
const std::vector<FormulaRecord>& scientificFormulas();
}
