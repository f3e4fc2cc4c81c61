// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scientific formulas, evaluated exactly as written, each in the order its text gives.
#include "formulas/core/sciform.h"

namespace calcora {

// Supplies the physics records of the Scientific window, each a set of prompts, a calculation over
// the answers and the text that explains it. scientificButtons chooses a record by its
// ScientificFormula value, so the entries must keep the order of that enum; inserting one in the
// middle of only one list would shift the later buttons to the wrong formula. The answers reach
// each lambda in prompt order, and the last number of a prompt says only which panel row shows it.
const std::vector<FormulaRecord>& scientificFormulas() {
    // Kinetic Energy does no squaring of its own: for mass 2 and velocity 3 the user enters 2 and
    // 9, and (0.5 * 2) * 9 gives 9. Percent Deviation divides before it scales, so a difference of
    // 2 from an accepted 50 is 0.04 and then 4. No record here uses row 4, which lets the window's
    // export leave that row out; a formula with a fourth input would need the export changed too.
    static const std::vector<FormulaRecord> records{
        {{{"Enter Distance Value", "Velocity", "Distance", 1}, {"Enter Time Value", "Velocity", "Time", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Distance/Time"},
        {{{"Enter Change in Velocity Value", "Acceleration", "Change in Velocity", 1},
          {"Enter Change in Time Value", "Acceleration", "Change in Time", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Change in Velocity/Change in Time"},
        {{{"Enter Mass Value", "Force", "Mass", 1}, {"Enter Acceleration Rate", "Force", "Acceleration Rate", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "Mass * Acceleration Rate"},
        // The velocity is entered already squared.
        {{{"Enter Mass Value", "Kinetic Energy", "Mass", 1},
          {"Enter Velocity(squared) Value", "Kinetic Energy", "Velocity (squared)", 2}},
         [](const Inputs& v) { return (0.5 * v[0]) * v[1]; },
         ".5 * Mass * Velocity(squared)"},
        {{{"Enter Mass Value", "Potential Energy", "Mass", 1},
          {"Enter Gravity Value", "Potential Energy", "Gravity", 2},
          {"Enter Height Value", "Potential Energy", "Height", 3}},
         [](const Inputs& v) { return (v[0] * v[1]) * v[2]; },
         "Mass * Gravity * Height"},
        {{{"Enter Difference from Accepted Value", "Percent Deviation", "Difference from Accepted Value", 1},
          {"Enter Accepted Value", "Percent Deviation", "Accepted Value", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]) * 100; },
         "Difference from Accepted Value / Accepted Value * 100"},
        {{{"Enter Distance between Foci", "Ellipse Eccentricity", "Distance between Foci", 1},
          {"Enter Length of Major Axis", "Ellipse Eccentricity", "Length of Major Axis", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Distance between Foci / Length of Major Axis"},
        {{{"Enter Change in Field Value", "Gradient", "Change in Field Value", 1},
          {"Enter Change in Distance Value", "Gradient", "Change in Distance", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Change in Field Value / Change in Distance"},
        {{{"Enter Change in Field Value", "Rate of Change", "Change in Field Value", 1},
          {"Enter Change in Time Value", "Rate of Change", "Change in Time", 2}},
         [](const Inputs& v) { return divide(v[0], v[1]); },
         "Change in Field Value / Change in Time"},
        {{{"Enter Mass Value", "Latent Heat(S+L)", "Mass", 1},
          {"Enter Heat of Fusion Value", "Latent Heat(S+L)", "Heat of Fusion", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "Mass * Heat of Fusion"},
        {{{"Enter Mass Value", "Latent Heat(L+G)", "Mass", 1},
          {"Enter Heat of Vaporization Value", "Latent Heat(L+G)", "Heat of Vaporization", 2}},
         [](const Inputs& v) { return v[0] * v[1]; },
         "Mass * Heat of Vaporization"},
        {{{"Enter Mass Value", "Heat Energy", "Mass", 1},
          {"Enter Change in Temperature Value", "Heat Energy", "Change in Temperature", 2},
          {"Enter Specific Heat Value", "Heat Energy", "Specific Heat", 3}},
         [](const Inputs& v) { return (v[0] * v[1]) * v[2]; },
         "Mass * Change in Temperature * Specific Heat"},
    };
    // The same vector comes back on each call, so pointers taken into it by separate calls of
    // runs() stay valid and agree.
    return records;
}

}  // namespace calcora
