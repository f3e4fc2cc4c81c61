// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The money formulas, evaluated exactly as written; rates are percentages divided by 100.
#include "formulas/core/price.h"

namespace calcora {

// Supplies the money records for the Price/Money window, listed in the order of PriceFormula so
// that an enum value finds its own entry. The rate formulas multiply first and then divide by 100:
// 200 sold at 5 percent is 1000 / 100 = 10. Markup and Discount give the amount of the change and
// not the new price, so 80 at 25 percent gives 20.
const std::vector<FormulaRecord>& priceFormulas() {
    // Unit Pricing asks for the amount first but divides by it, hence v[1] over v[0]: an amount of
    // 4 and a price of 10 give 2.5.
    static const std::vector<FormulaRecord> records{
        {{{"Enter Amount Sold", "Commission", "Amount Sold", 1},
          {"Enter Commission Rate (percent)", "Commission", "Commission Rate", 2}},
         [](const Inputs& v) { return divide(v[0] * v[1], 100); },
         "Amount Sold * Commission Rate / 100"},
        {{{"Enter Price Value", "Markup", "Price", 1}, {"Enter Markup Rate (percent)", "Markup", "Markup Rate", 2}},
         [](const Inputs& v) { return divide(v[0] * v[1], 100); },
         "Price * Markup Rate / 100"},
        {{{"Enter Amount Value", "Unit Pricing", "Amount", 1}, {"Enter Price", "Unit Pricing", "Price", 2}},
         [](const Inputs& v) { return divide(v[1], v[0]); },
         "Price / Amount"},
        // The time is in years, used as entered.
        {{{"Enter Principal Value", "Interest", "Principal", 1},
          {"Enter Interest Rate (percent)", "Interest", "Interest Rate", 2},
          {"Enter Time Value (years)", "Interest", "Time", 3}},
         [](const Inputs& v) { return divide(v[0] * v[1], 100) * v[2]; },
         "Principal * Interest Rate / 100 * Time"},
        {{{"Enter Price Value", "Tax", "Price", 1}, {"Enter Tax Rate (percent)", "Tax", "Tax Rate", 2}},
         [](const Inputs& v) { return divide(v[0] * v[1], 100); },
         "Price * Tax Rate / 100"},
        {{{"Enter Price Value", "Discount", "Price", 1},
          {"Enter Discount Rate (percent)", "Discount", "Discount Rate", 2}},
         [](const Inputs& v) { return divide(v[0] * v[1], 100); },
         "Price * Discount Rate / 100"},
    };
    return records;
}

}  // namespace calcora
