// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The area formulas, evaluated exactly as written; pi is the decimal 3.1415926535.
#include "formulas/core/area.h"

namespace calcora {

// Holds the area formulas as a table that pairs the prompts for each shape with a computation and
// the text shown for it. The inputs reach a computation in prompt order, so v[0] is the first
// prompt's value, whatever row displays it. The text is display only: changing it leaves the
// result as it was, so the two must be edited together.
const std::vector<FormulaRecord>& areaFormulas() {
    // Built on the first call and kept for the whole run. Callers pick records by position, so a
    // record moved or inserted must be matched in ShapeFormula. The computations index v unchecked
    // and need one value per prompt: a trapezoid with 3, 5 and 2 gives (0.5 * 8) * 2 = 8.
    static const std::vector<FormulaRecord> records{
        {{{"Enter Radius Value", "Circle", "Radius", 1}},
         [](const Inputs& v) { return 3.1415926535 * (v[0] * v[0]); },
         "PI*R(squared)"},
        {{{"Enter Side Value", "Square", "Side", 1}}, [](const Inputs& v) { return v[0] * v[0]; }, "S(squared)"},
        {{{"Enter Base Value", "Isosceles", "Base", 1}, {"Enter Height Value", "Isosceles", "Height", 2}},
         [](const Inputs& v) { return 0.5 * (v[0] * v[1]); },
         "1/2(B*H)"},
        {{{"Enter Base Value", "Scalene", "Base", 1}, {"Enter Height Value", "Scalene", "Height", 2}},
         [](const Inputs& v) { return 0.5 * (v[0] * v[1]); },
         "1/2(B*H)"},
        {{{"Enter Base Value", "Equilateral", "Base", 1}, {"Enter Height Value", "Equilateral", "Height", 2}},
         [](const Inputs& v) { return 0.5 * (v[0] * v[1]); },
         "1/2(B*H)"},
        {{{"Enter Base#1 Value", "Trapezoid", "Base#1", 1},
          {"Enter Base#2 Value", "Trapezoid", "Base#2", 2},
          {"Enter Height Value", "Trapezoid", "Height", 3}},
         [](const Inputs& v) { return (0.5 * (v[0] + v[1])) * v[2]; },
         ".5(b1+b2)h"},
        {{{"Enter Base Value", "Parallelogram", "Base", 1}, {"Enter Height Value", "Parallelogram", "Height", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "B*H"},
        {{{"Enter Base Value", "Rhombus", "Base", 1}, {"Enter Height Value", "Rhombus", "Height", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "B*H"},
        {{{"Enter Length Value", "Rectangle", "Length", 1}, {"Enter Width Value", "Rectangle", "Width", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "L*W"},
    };
    return records;
}

}  // namespace calcora
