// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Circle Angles/Arcs window "Circl": three angle formulas on a panel of two rows.
#include "formulas/compact.h"
#include "formulas/core/circle.h"
#include "formulas/register.h"

namespace calcora {
namespace {

// Describes the Circle Angles/Arcs window as data and leaves layout, panel and evaluation to the
// compact-window code. Both public functions build the same definition through circleWindow(): one
// pairs its buttons with formula records, the other registers the window with the session.
struct CirclControls : Controls<CirclControls> {
    static constexpr std::string_view form = "Circl";
    static constexpr Button secants{"Command1"}, inscribedAngle{"Command6"}, intersectingChord{"Command5"};
};
using A = CirclControls;

CompactWindowDef circleWindow() {
    using enum CircleFormula;
    // Three buttons filled by rows take two rows: Secants at 360, Inscribed Angle at 2280, then
    // Intersecting Chord alone at 1200. Each enumerator becomes an index into circleFormulas, so
    // this order may differ from the records' order.
    return {
        .name = std::string(A::form),
        .caption = "Circle Angles/Arcs",
        .height = 4245,
        .layout = {.closeFlags = Flag::CancelButton},
        .columns = {.width = 1215, .rightLeft = 2280, .aloneLeft = 1200, .aloneWidth = 1455},
        .fill = Fill::Rows,
        .buttons =
            {
                compactButton(A::secants, "Secants", Secants),
                compactButton(A::inscribedAngle, "Inscribed Angle", InscribedAngle),
                compactButton(A::intersectingChord, "Intersecting Chord", IntersectingChord),
            },
        .tabOrder = names(CompactControls::close, A::intersectingChord, A::inscribedAngle, A::secants),
        .records = circleFormulas,
    };
}

}  // namespace

std::vector<FormulaButton> circleButtons() { return compactFormulaButtons(circleWindow()); }

void registerCircleAngles(Session& session) { registerCompactWindow(session, circleWindow()); }

}  // namespace calcora
