// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The side ratios of a right triangle: no angle, no trigonometric function.
#include "formulas/core/sin.h"

namespace calcora {

// Supplies the ratio records of the sine window in the order of SineFormula, which is how a button
// finds its record. Each record takes two sides and divides one by the other. The row number of a
// prompt moves only the label on the panel and never the index in v: CoSecant with opposite 3 and
// hypotenuse 5 has v[0] = 3 and v[1] = 5, computes 5 / 3, and shows the hypotenuse in row 1 above
// the opposite side.
const std::vector<FormulaRecord>& sineFormulas() {
    // Must outlive the windows, because their click handlers keep pointers to these elements and
    // not copies.
    static const std::vector<FormulaRecord> records{
        {{{"Enter Opposite Side Value", "Sine", "Opposite ", 1}, {"Enter Hypotenuse Value", "Sine", "Hypotenuse", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Opposite / Hypotenuse"},
        {{{"Enter Adjacent Side Value", "Cosine", "Adjacent ", 1},
          {"Enter Hypotenuse Value", "Cosine", "Hypotenuse", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Adjacent / Hypotenuse"},
        {{{"Enter Opposite Side Value", "Tangent", "Opposite", 1},
          {"Enter Adjacent Side Value", "Tangent", "Adjacent", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Opposite / Adjacent"},
        // The reciprocals show the numerator (the second input) in row 1.
        {{{"Enter Opposite Side Value", "CoSecant", "Opposite", 2},
          {"Enter Hypotenuse Value", "CoSecant", "Hypotenuse", 1}},
         [](const Inputs& v) { return divide(v[1], v[0]); },
         "Hypotenuse / Opposite"},
        {{{"Enter Adjacent Side Value", "Secant", "Adjacent", 2},
          {"Enter Hypotenuse Value", "Secant", "Hypotenuse", 1}},
         [](const Inputs& v) { return divide(v[1], v[0]); },
         "Hypotenuse / Adjacent"},
        {{{"Enter Opposite Side Value", "CoTangent", "Opposite", 2},
          {"Enter Adjacent Side Value", "CoTangent", "Adjacent", 1}},
         [](const Inputs& v) { return divide(v[1], v[0]); },
         "Adjacent / Opposite"},
    };
    return records;
}

}  // namespace calcora
