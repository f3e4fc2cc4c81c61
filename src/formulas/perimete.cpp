// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Perimeter window "Perimeter": the Area window's diagram and panel at its own
// positions, running the perimeter formulas.
#include "formulas/core/outlines.h"
#include "formulas/core/perimete.h"
#include "formulas/register.h"
#include "formulas/shape.h"

namespace calcora {

std::vector<FormulaButton> perimeterButtons() { return shapeButtons(perimeterFormulas); }

void registerPerimeter(Session& session) {
    registerShapeWindow(
        session,
        {
            .name = "Perimeter",
            .caption = "Perimeter",
            .width = 5835,
            .other = {4440, 4800},
            .answer = {720, 4800},
            .trapezoid = {1080, 480},
            .parallelogram = {960, 1560},
            .rectangle = {480, 2760},
            .rhombus = {2280, 2760},
            .square = {600, 3960},
            .scalene = {4320, 720},
            .isosceles = {4320, 2160},
            .equilateral = {4320, 3360},
            .panelTop = 5040,
            .circle = {4200, 5040},
            .close = {4200, 5760},
            .lines = Outlines()
                         .frame(120, 120, 3720, 4680, 600, 2040)                       // Quadrilaterals: Line1 to Line5
                         .frame(3960, 120, 5640, 4680, 4440, 5280)                     // Triangles: Line6 to Line10
                         .frame(3960, 4920, 5400, 5520, 4440, 5040)                    // Other: Line11 to Line15
                         .frame(120, 4920, 3720, 6120, 600, 1440)                      // Answer: Line16 to Line20
                         .polygon({{960, 360}, {2640, 360}, {3120, 960}, {480, 960}})  // trapezoid
                         .polygon({{720, 1440}, {3000, 1440}, {2520, 1920}, {240, 1920}})    // parallelogram
                         .box(240, 2640, 1455, 615)                                          // rectangle
                         .polygon({{2460, 2460}, {3660, 2460}, {2940, 3420}, {1740, 3420}})  // rhombus
                         .box(570, 3780, 795, 795)                                           // square
                         .polygon({{5160, 240}, {4080, 720}, {5040, 1680}})                  // scalene
                         .polygon({{4740, 1560}, {4080, 2400}, {5400, 2400}})                // isosceles
                         .polygon({{4800, 2475}, {4080, 3720}, {5520, 3720}})                // equilateral
                         .line(1800, 1080, 1800, 1320)  // trapezoid to parallelogram
                         .line(1680, 2040, 1080, 2520)  // parallelogram to rectangle
                         .line(1800, 2040, 2460, 2340)  // parallelogram to rhombus
                         .line(960, 3360, 960, 3720),   // rectangle to square
        },
        perimeterFormulas);
}

}  // namespace calcora
