// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The perimeter formulas, evaluated exactly as written; pi is the decimal 3.1415926535.
#include "formulas/core/perimete.h"

namespace calcora {

// Supplies the perimeter records that the Perimeter window runs, each joining its prompts, its
// calculation and the formula text shown beside the answer. The entries follow the order of
// ShapeFormula, because shapeButtons picks each record by a value of that enum. In a lambda, v[0]
// is the answer to the first prompt and v[1] to the second, so moving a prompt means changing its
// lambda as well: an Isosceles with side 5 and base 6 gives (2 * 5) + 6 = 16.
const std::vector<FormulaRecord>& perimeterFormulas() {
    // Built on the first call and kept for the rest of the run, since each FormulaButton holds a
    // bare pointer to its record.
    static const std::vector<FormulaRecord> records{
        {{{"Enter Diameter Value", "Circle", "Diameter", 1}},
         [](const Inputs& v) { return 3.1415926535 * v[0]; },
         "PI(3.14)D"},
        {{{"Enter Side Value", "Square", "Side", 1}}, [](const Inputs& v) { return 4 * v[0]; }, "4S"},
        {{{"Enter Side Value", "Isosceles", "Side", 1}, {"Enter Base Value", "Isosceles", "Base", 2}},
         [](const Inputs& v) { return (2 * v[0]) + v[1]; },
         "2S+BASE"},
        {{{"Enter Side#1 Value", "Scalene", "Side#1", 1},
          {"Enter Side#2 Value", "Scalene", "Side#2", 2},
          {"Enter Side#3 Value", "Scalene", "Side#3", 3}},
         [](const Inputs& v) { return (v[0] + v[1]) + v[2]; },
         "S1+S2+S3"},
        {{{"Enter Side Value", "Equilateral", "Side", 1}}, [](const Inputs& v) { return 3 * v[0]; }, "3S"},
        {{{"Enter Side#1 Value", "Trapezoid", "Side#1", 1},
          {"Enter Side#2 Value", "Trapezoid", "Side#2", 2},
          {"Enter Side#3 Value", "Trapezoid", "Side#3", 3},
          {"Enter Side#4 Value", "Trapezoid", "Side#4", 4}},
         [](const Inputs& v) { return ((v[0] + v[1]) + v[2]) + v[3]; },
         "S1+S2+S3+S4"},
        {{{"Enter Length Value", "Parallelogram", "Length", 1}, {"Enter Width Value", "Parallelogram", "Width", 2}},
         [](const Inputs& v) { return (2 * v[0]) + (2 * v[1]); },
         "2L+2W"},
        {{{"Enter Side Value", "Rhombus", "Side", 1}}, [](const Inputs& v) { return 4 * v[0]; }, "4S"},
        {{{"Enter Length Value", "Rectangle", "Length", 1}, {"Enter Width Value", "Rectangle", "Width", 2}},
         [](const Inputs& v) { return (2 * v[0]) + (2 * v[1]); },
         "2L+2W"},
    };
    return records;
}

}  // namespace calcora
