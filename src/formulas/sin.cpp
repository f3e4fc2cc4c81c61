// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Sine/Cosine/Tangent window "Sine": six side ratios on a panel of two rows.
#include "formulas/compact.h"
#include "formulas/core/sin.h"
#include "formulas/register.h"

namespace calcora {
namespace {

// Describes one compact window as data and gives that description to two users:
// registerSineCosineTangent passes it on for registration, and sineButtons turns it into a list of
// formula buttons. Both call sineWindow, so a change to a button or its formula there reaches
// both.
struct SineControls : Controls<SineControls> {
    static constexpr std::string_view form = "Sine";
    static constexpr Button sine{"Command1"}, cosine{"Command6"}, tangent{"Command5"};
    static constexpr Button cosecant{"Command4"}, secant{"Command3"}, cotangent{"Command2"};
};
using S = SineControls;

// Lower-case S::sine names a control, upper-case Sine a formula from the enum, so each row pairs
// the two. The designated initialisers must keep the member order of CompactWindowDef. The tab
// order is Close, then the button list backwards.
CompactWindowDef sineWindow() {
    using enum SineFormula;
    return {
        .name = std::string(S::form),
        .caption = "Sine/Cosine/Tangent",
        .height = 4245,
        .columns = {.width = 975, .rightLeft = 1800},
        .fill = Fill::Columns,
        .buttons =
            {
                compactButton(S::sine, "Sine", Sine),
                compactButton(S::cosine, "Cosine", Cosine),
                compactButton(S::tangent, "Tangent", Tangent),
                compactButton(S::cosecant, "Cosecant", Cosecant),
                compactButton(S::secant, "Secant", Secant),
                compactButton(S::cotangent, "CoTangent", Cotangent),
            },
        .tabOrder = names(CompactControls::close, S::cotangent, S::secant, S::cosecant, S::tangent, S::cosine, S::sine),
        .records = sineFormulas,
    };
}

}  // namespace

std::vector<FormulaButton> sineButtons() { return compactFormulaButtons(sineWindow()); }

void registerSineCosineTangent(Session& session) { registerCompactWindow(session, sineWindow()); }

}  // namespace calcora
