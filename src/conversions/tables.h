// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table tools: Linear Measure, Weight, 2-D/3-D Measure, Volume and
// Time, each a table window with its value-entry dialog(s), one file per form.
#pragma once

#include <span>

#include "conversions/conversiontable.h"

namespace calcora {

class Session;

// One registration per window file, under its form name.
void registerLinearMeasure(Session& session);       // "Linear"
void registerLinearEntryDialog(Session& session);   // "Linear1"
void registerWeight(Session& session);              // "Weight"
void registerWeightEntryDialog(Session& session);   // "Weight1"
void registerTwoDThreeD(Session& session);          // "different"
void registerSquareEntryDialog(Session& session);   // "different1"
void registerCubicEntryDialog(Session& session);    // "different2"
void registerLiquidVolume(Session& session);        // "Liquid"
void registerLiquidEntryDialog(Session& session);   // "Liquid1"
void registerTime(Session& session);                // "Tim"
void registerTimeEntryDialog(Session& session);     // "Tim1"

// Rows shared between a table window's file and its dialog's file, in table order.
std::span<const UnitRow> linearRows();  // also the square half of 2-D/3-D Measure
std::span<const UnitRow> weightRows();
std::span<const UnitRow> cubicRows();   // the cubic half of 2-D/3-D Measure
std::span<const UnitRow> liquidRows();
std::span<const UnitRow> timeRows();

}  // namespace calcora
