// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes whose area and perimeter the shape windows compute.
#pragma once

namespace calcora {
enum class ShapeFormula {
    Circle,
    Square,
    Isosceles,
    Scalene,
    Equilateral,
    Trapezoid,
    Parallelogram,
    Rhombus,
    Rectangle
};
}
