// SPDX-FileCopyrightText: 2027 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title each shape's prompts carry, in the Area and the Perimeter window alike.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "formulas/core/shapeformula.h"

namespace calcora::testing {

inline std::vector<std::pair<ShapeFormula, std::string_view>> shapeTitles() {
    return {
        {ShapeFormula::Circle, "Circle"},
        {ShapeFormula::Square, "Square"},
        {ShapeFormula::Isosceles, "Isosceles"},
        {ShapeFormula::Scalene, "Scalene"},
        {ShapeFormula::Equilateral, "Equilateral"},
        {ShapeFormula::Trapezoid, "Trapezoid"},
        {ShapeFormula::Parallelogram, "Parallelogram"},
        {ShapeFormula::Rhombus, "Rhombus"},
        {ShapeFormula::Rectangle, "Rectangle"},
    };
}

}  // namespace calcora::testing
