// The unit chains of the conversion tables, each with the rules in which its
// computation differs from the others.
#pragma once

#include "conversions/core/unitchain.h"

namespace calcora {

// Rows: League, Knot, Mile, Furlong, Rod, Fathom, Yard, Foot, Hand, Inch,
// Kilometer, Hectometer, Dekameter, Meter, Decimeter, Centimeter, Millimeter.
const UnitTable& linearMeasure();
// The same seventeen rows, in square and in cubic units.
const UnitTable& squareMeasure();
const UnitTable& cubicMeasure();
// Rows: Long Ton, Short Ton, Pound, Ounce, Ton, Kilogram, Hectogram, Dekagram, Gram,
// Decigram, Centigram, Milligram.
const UnitTable& weight();
// Rows: Gallon, Half-Gallon, Quart, Pint, Cup, Fluid Ounce, KiloLiter, HectoLiter,
// DekaLiter, Liter, DeciLiter, CentiLiter, Mililiter.
const UnitTable& liquidVolume();
// Rows: Millenium, Century, Decade, Year, Month, Week, Day, Hour, Minute, Second.
const UnitTable& timeSpan();

}  // namespace calcora
