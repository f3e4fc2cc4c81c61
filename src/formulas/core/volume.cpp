// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The volume formulas, evaluated exactly as written; pi is the decimal 3.1415926535.
// The cube and the sphere show their one input in row 2.
#include "formulas/core/volume.h"

namespace calcora {

const std::vector<FormulaRecord>& volumeFormulas() {
    static const std::vector<FormulaRecord> records{
        {{{"Enter Radius Value", "Cylinder", "Radius", 1}, {"Enter Height Value", "Cylinder", "Height", 2}},
         [](const Inputs& v) { return (3.1415926535 * (v[0] * v[0])) * v[1]; },
         "PI*radius (squared) * Height"},
        {{{"Enter Side Value", "Cube", "Side", 2}},
         [](const Inputs& v) { return (v[0] * v[0]) * v[0]; },
         "Side (cubed)"},
        {{{"Enter Length Side Value", "Rectangular Prism", "Length", 1},
          {"Enter Width Side Value", "Rectangular Prism", "Width", 2},
          {"Enter Height Side Value", "Rectangular Prism", "Height", 3}},
         [](const Inputs& v) { return (v[0] * v[1]) * v[2]; },
         "L*W*H"},
        // The constant (4 / 3) * pi is formed first, then multiplied by (R * R) * R.
        {{{"Enter Radius Value", "Sphere", "Radius", 2}},
         [](const Inputs& v) { return (divide(4, 3) * 3.1415926535) * ((v[0] * v[0]) * v[0]); },
         "4/3*PI* r(cubed)"},
    };
    return records;
}

}  // namespace calcora
