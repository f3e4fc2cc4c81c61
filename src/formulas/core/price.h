// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six money formulas of the Price/Money window: commission, markup, unit price, interest, tax, discount.
#pragma once

#include <vector>

#include "formulas/core/formula.h"

namespace calcora {
enum class PriceFormula { Commission, Markup, UnitPricing, Interest, Tax, Discount };
// In the order of PriceFormula.
const std::vector<FormulaRecord>& priceFormulas();
}  // namespace calcora
