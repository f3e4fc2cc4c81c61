// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Area window "Area": frames of quadrilaterals and triangles whose shape names
// run the area formulas, the "Circle" button, and the formula panel.
#include "formulas/core/area.h"
#include "formulas/core/outlines.h"
#include "formulas/register.h"
#include "formulas/shape.h"

namespace calcora {

std::vector<FormulaButton> areaButtons() { return shapeButtons(areaFormulas); }

void registerArea(Session& session) {
    registerShapeWindow(
        session,
        {
            .name = "Area",
            .caption = "Area",
            .width = 5940,
            .other = {4560, 4440},
            .answer = {720, 4440},
            .trapezoid = {1080, 480},
            .parallelogram = {960, 1320},
            .rectangle = {480, 2520},
            .rhombus = {2280, 2520},
            .square = {600, 3600},
            .scalene = {4320, 720},
            .isosceles = {4320, 2040},
            .equilateral = {4320, 3240},
            .panelTop = 4680,
            .circle = {4320, 4680},
            .close = {4320, 5400},
            .lines = Outlines()
                         .frame(120, 120, 3720, 4320, 600, 2040)                       // Quadrilaterals: Line1 to Line5
                         .frame(3960, 120, 5640, 4320, 4440, 5280)                     // Triangles: Line6 to Line10
                         .frame(4080, 4560, 5520, 5160, 4560, 5160)                    // Other: Line11 to Line15
                         .frame(120, 4560, 3720, 5760, 600, 1440)                      // Answer: Line16 to Line20
                         .polygon({{960, 360}, {2640, 360}, {2880, 720}, {720, 720}})  // trapezoid
                         .polygon({{720, 1200}, {3000, 1200}, {2520, 1680}, {240, 1680}})    // parallelogram
                         .box(240, 2400, 1455, 615)                                          // rectangle
                         .polygon({{2460, 2220}, {3660, 2220}, {2940, 3180}, {1740, 3180}})  // rhombus
                         .box(570, 3420, 795, 795)                                           // square
                         .polygon({{5160, 240}, {4080, 720}, {5040, 1440}})                  // scalene
                         .polygon({{4740, 1440}, {4080, 2280}, {5400, 2280}})                // isosceles
                         .polygon({{4800, 2355}, {4080, 3600}, {5520, 3600}})                // equilateral
                         .line(1800, 840, 1800, 1080)   // trapezoid to parallelogram
                         .line(1680, 1800, 1080, 2280)  // parallelogram to rectangle
                         .line(1800, 1800, 2460, 2100)  // parallelogram to rhombus
                         .line(960, 3120, 960, 3420),   // rectangle to square
        },
        areaFormulas);
}

}  // namespace calcora
