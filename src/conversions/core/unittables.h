// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit chains of the conversion tables, each with the rules in which its
// computation differs from the others.
#pragma once

#include <span>

#include "conversions/core/unitchain.h"

namespace calcora {

// The rows of each table are named by its `units`.
// League, Knot, Mile, Furlong, Rod, Fathom, Yard, Foot, Hand, Inch, Kilometer,
// Hectometer, Dekameter, Meter, Decimeter, Centimeter, Milimeter.
const UnitTable& linearMeasure();
// The same seventeen rows, in square and in cubic units.
const UnitTable& squareMeasure();
const UnitTable& cubicMeasure();
// Long Ton, Short Ton, Pound, Ounce, Ton, Kilogram, Hectogram, Dekagram, Gram,
// Decigram, Centigram, Miligram.
const UnitTable& weight();
// Gallon, Half-Gallon, Quart, Pint, Cup, Fluid Ounce, KiloLiter, HectoLiter,
// DekaLiter, Liter, DeciLiter, CentiLiter, Mililiter.
const UnitTable& liquidVolume();
// Millenium, Century, Decade, Year, Month, Week, Day, Hour, Minute, Second.
const UnitTable& timeSpan();

// Every chain above, in that order: what walks all of them (the fuzz target, the cross-check)
// reads this list, so a chain added here is walked too.
std::span<const UnitTable* const> unitTables();

}  // namespace calcora
