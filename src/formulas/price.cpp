// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Price/Money window "Price": six money formulas on the formula panel.
#include "formulas/compact.h"
#include "formulas/core/price.h"
#include "formulas/register.h"

namespace calcora {

void registerPrice(Session& session) {
    registerCompactWindow(session, 
        {
            .name = "Price",
            .caption = "Price/Money",
            .height = 4350,
            .layout = {.rows = 3, .answerBottom = 3360, .row3NameWidth = 855},
            .buttons = sixButtons(1095, {"Commission", "Discount", "Tax", "Interest", "Unit Pricing", "Markup"}),
            .tabOrder = sixButtonsTabOrder(),
        },
        priceFormulas);
}

}  // namespace calcora
