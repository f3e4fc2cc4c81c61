// The conversion table tools: Linear Measure, Weight, 2-D/3-D Measure, Volume and
// Time, each a table window with its value-entry dialog(s).
#pragma once

#include <span>
#include <string_view>

#include "conversions/conversiontable.h"

namespace calcora {

// Registers every table window and dialog under its form name.
void registerConversionTables();

// One registration per window file.
void registerLinear();
void registerLinear1();
void registerWeight();
void registerWeight1();
void registerDifferent();
void registerDifferent1();
void registerDifferent2();
void registerLiquid();
void registerLiquid1();
void registerTim();
void registerTim1();

// Rows shared between a table window's file and its dialog's file, in table order.
std::span<const UnitRow> linearRows();
std::span<const UnitRow> weightRows();
std::span<const UnitRow> squareRows();  // the 2-D/3-D window's halves
std::span<const UnitRow> cubicRows();
std::span<const UnitRow> liquidRows();
std::span<const UnitRow> timeRows();

// The linear dialog's form under another name and caption (the 2-D/3-D dialogs share it).
FormDef linearDialogForm(std::string_view name, std::string_view caption);

}  // namespace calcora
