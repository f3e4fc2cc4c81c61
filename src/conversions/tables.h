// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table tools: Linear Measure, Weight, 2-D/3-D Measure, Volume and
// Time, each a table window with its value-entry dialog(s), one file per form.
#pragma once

#include <span>

#include "conversions/conversiontable.h"

namespace calcora {

// One registration per window file, under its form name.
void registerLinearMeasure();       // "Linear"
void registerLinearEntryDialog();   // "Linear1"
void registerWeight();              // "Weight"
void registerWeightEntryDialog();   // "Weight1"
void registerTwoDThreeD();          // "different"
void registerSquareEntryDialog();   // "different1"
void registerCubicEntryDialog();    // "different2"
void registerLiquidVolume();        // "Liquid"
void registerLiquidEntryDialog();   // "Liquid1"
void registerTime();                // "Tim"
void registerTimeEntryDialog();     // "Tim1"

// Rows shared between a table window's file and its dialog's file, in table order.
std::span<const UnitRow> linearRows();  // also the square half of 2-D/3-D Measure
std::span<const UnitRow> weightRows();
std::span<const UnitRow> cubicRows();   // the cubic half of 2-D/3-D Measure
std::span<const UnitRow> liquidRows();
std::span<const UnitRow> timeRows();

}  // namespace calcora
