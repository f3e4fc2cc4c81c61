// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Price/Money window "Price": six money formulas on the formula panel.
#include "formulas/compact.h"
#include "formulas/core/price.h"
#include "formulas/register.h"

namespace calcora {
namespace {

// Describes the Price/Money window once, in priceWindow, and derives both the registration and the
// list of formula buttons from that description, so the two can't drift apart. The control names
// number the buttons in the order of PriceFormula, Command1 for Commission up to Command6 for
// Discount, while the button list and the tab order each use an order of their own.
struct PriceControls : Controls<PriceControls> {
    static constexpr std::string_view form = "Price";
    static constexpr Button commission{"Command1"}, discount{"Command6"}, tax{"Command5"};
    static constexpr Button interest{"Command4"}, unitPricing{"Command3"}, markup{"Command2"};
};
using P = PriceControls;

// Each button names its PriceFormula value outright, so the list can be reordered without changing
// what a button runs. The records are passed as a function, not as a vector.
CompactWindowDef priceWindow() {
    using enum PriceFormula;
    return {
        .name = std::string(P::form),
        .caption = "Price/Money",
        .height = 4350,
        .layout = {.answerBottom = 3360, .row3NameWidth = 855},
        .columns = {.width = 1095, .rightLeft = 1800},
        .fill = Fill::Columns,
        .buttons =
            {
                compactButton(P::commission, "Commission", Commission),
                compactButton(P::discount, "Discount", Discount),
                compactButton(P::tax, "Tax", Tax),
                compactButton(P::interest, "Interest", Interest),
                compactButton(P::unitPricing, "Unit Pricing", UnitPricing),
                compactButton(P::markup, "Markup", Markup),
            },
        .tabOrder = names(CompactControls::close, P::markup, P::unitPricing, P::interest, P::tax, P::discount,
                          P::commission),
        .records = priceFormulas,
    };
}

}  // namespace

// Builds a fresh description on each call; the records behind it are still the one static set.
std::vector<FormulaButton> priceButtons() { return compactFormulaButtons(priceWindow()); }

void registerPrice(Session& session) { registerCompactWindow(session, priceWindow()); }

}  // namespace calcora
