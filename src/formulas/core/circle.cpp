// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The circle angle formulas, evaluated exactly as written.
#include "formulas/core/circle.h"

#include <cmath>

namespace calcora {

// Holds the circle angle formulas as records that the window's buttons select by CircleFormula
// position. Secants takes the absolute difference of its arcs, so their order doesn't matter: 40
// and 100 give 30, as do 100 and 40.
const std::vector<FormulaRecord>& circleFormulas() {
    // Static because compactFormulaButtons hands out pointers to these records, which must outlive
    // the call.
    static const std::vector<FormulaRecord> records{
        {{{"Enter First Arc Value", "Secants", "First Arc", 1}, {"Enter Second Arc Value", "Secants", "Second Arc", 2}},
         [](const Inputs& v) { return 0.5 * std::fabs(v[0] - v[1]); },
         ".5|First Arc - Second Arc|"},
        {{{"Enter First Arc Value", "Intersecting Chord", "First Arc", 1},
          {"Enter Second Arc Value", "Intersecting Chord", "Second Arc", 2}},
         [](const Inputs& v) { return 0.5 * (v[0] + v[1]); },
         ".5(First Arc + Second Arc)"},
        {{{"Enter Arc Value", "Inscribed Angle", "Arc", 1}}, [](const Inputs& v) { return 0.5 * v[0]; }, "1/2 Arc"},
    };
    return records;
}

}  // namespace calcora
