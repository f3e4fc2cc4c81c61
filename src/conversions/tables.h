// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table tools: Linear Measure, Weight, 2-D/3-D Measure, Volume and
// Time, each a table window with its value-entry dialog(s), one file per form.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversions/conversiontable.h"
#include "shell/core/handles.h"

namespace calcora {

class Session;

// One registration per window file, under its form name.
void registerLinearMeasure(Session& session);      // "Linear"
void registerLinearEntryDialog(Session& session);  // "Linear1"
void registerWeight(Session& session);             // "Weight"
void registerWeightEntryDialog(Session& session);  // "Weight1"
void registerTwoDThreeD(Session& session);         // "different"
void registerSquareEntryDialog(Session& session);  // "different1"
void registerCubicEntryDialog(Session& session);   // "different2"
void registerLiquidVolume(Session& session);       // "Liquid"
void registerLiquidEntryDialog(Session& session);  // "Liquid1"
void registerTime(Session& session);               // "Tim"
void registerTimeEntryDialog(Session& session);    // "Tim1"

// Each table window beside the pattern's controls (its rows declare their unit labels, their
// value labels and their dialog's options): its form and the value-entry dialog(s) it opens.
struct LinearControls : TableWindowControls {
    static constexpr std::string_view form = "Linear", dialog = "Linear1";
};
struct WeightControls : TableWindowControls {
    static constexpr std::string_view form = "Weight", dialog = "Weight1";
};
struct LiquidControls : TableWindowControls {
    static constexpr std::string_view form = "Liquid", dialog = "Liquid1";
};
struct TimeControls : TableWindowControls {
    static constexpr std::string_view form = "Tim", dialog = "Tim1";
};
// 2-D/3-D Measure: a square part, opened by the pattern's entry button, and a cubic part.
struct TwoDThreeDControls : TableWindowControls {
    static constexpr std::string_view form = "different", squareDialog = "different1", cubicDialog = "different2";
    static constexpr Label squareTitle{"Label73"}, cubicTitle{"Label74"};
    static constexpr Button enterCubic{"Command2"};
};

// The labels of the rows and of the headings, in the order of their numbers: what image print
// turns black in a table window.
inline std::vector<std::string> sectionLabels(std::span<const UnitRow> rows,
                                              std::initializer_list<SectionHeading> headings = {},
                                              std::initializer_list<TableWindowControls::Label> except = {}) {
    std::vector<std::string> out;
    auto add = [&](std::string_view label) {
        if (std::ranges::none_of(except, [label](auto e) { return e.name == label; })) out.emplace_back(label);
    };
    for (const UnitRow& row : rows) {
        add(row.unitLabel);
        add(row.valueLabel);
    }
    for (const SectionHeading& h : headings) add(h.label);
    sortByNumber(out);
    return out;
}

// The units of Time, in table order.
enum class TimeUnit { Millenium, Century, Decade, Year, Month, Week, Day, Hour, Minute, Second };

// Rows shared between a table window's file and its dialog's file, in table order.
std::span<const UnitRow> linearRows();  // also the square half of 2-D/3-D Measure
std::span<const UnitRow> weightRows();
std::span<const UnitRow> cubicRows();  // the cubic half of 2-D/3-D Measure
std::span<const UnitRow> liquidRows();
std::span<const UnitRow> timeRows();
const UnitRow& timeRow(TimeUnit unit);

}  // namespace calcora
