// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unit chains and the conversion tables built on them: a value given in one unit
// becomes the same quantity in every unit of the table, step by step, in a fixed
// order of multiplications and divisions.
#pragma once

#include <string_view>
#include <vector>

namespace calcora {

// One arithmetic operation of a walk: multiply or divide by a constant.
struct Op {
    enum Kind { Times, Over } kind;
    double by;
};
inline Op times(double by) { return {Op::Times, by}; }
inline Op over(double by) { return {Op::Over, by}; }

// One step of a unit chain, from a unit to the next smaller one.
struct Step {
    double factor;            // how many of the next unit make one of this unit; walking down multiplies by it
    std::vector<Op> up = {};  // walking up over this step; empty: divide by factor
    // Carrying a value to the chain's anchor and back (a metric source on its way to the
    // other chain): the operations going up; going down applies the inverse of each.
    // Empty: as walking up.
    std::vector<Op> passage = {};
};

// Units ordered from the largest to the smallest; one step fewer than units.
struct Chain {
    std::vector<Step> steps;
    int units() const { return static_cast<int>(steps.size()) + 1; }
};

// Which step a walk up takes first: the one next to the unit it starts from, or the
// one next to the unit it ends at.
enum class Order { NearestFirst, FarthestFirst };

// How a source unit of the metric chain reaches the other rows.
enum class MetricSource {
    // Carried up to the metric anchor, divided by its link into English anchor units,
    // and then converted as if the English anchor were the source.
    AsEnglishAnchor,
    // Carried to the metric anchor and divided by its link, which gives the English rows;
    // the hub then returns to the source unit (times the link) and the metric rows are
    // walked from the source.
    BackToSource,
    // Carried up to the metric chain's top unit, divided by its link (the hub, in English
    // anchor units per top unit); the English rows walk that down the metric chain to the
    // metric anchor, then down from the English anchor; the metric rows are walked from
    // the carried value.
    ThroughTop,
};

// A conversion table: an English and a metric chain joined at their anchor units, or a
// single chain (metric empty). Row r of the table is English unit r, then metric unit
// r - english.units().
struct UnitTable {
    Chain english;
    Chain metric = {};
    int englishAnchor = 0;
    int metricAnchor = 0;
    Order englishUp = Order::NearestFirst;  // walking up to the English rows
    Order metricUp = Order::NearestFirst;   // walking up to the metric rows
    // English source: the hub is the value walked to the English anchor and then times the
    // link (false), or times the link first and then walked (true). The walk to the anchor
    // goes up farthest first.
    bool linkFirst = false;
    MetricSource metricSource = MetricSource::AsEnglishAnchor;
    std::vector<double> hubLink;     // per English source unit: metric anchor units per English anchor unit
    std::vector<double> metricLink;  // per metric source unit: the divisor into English anchor units
    // The units in table order, by name: the forms check their rows against these.
    std::vector<std::string_view> units = {};
    int rows() const { return english.units() + (metric.steps.empty() ? 0 : metric.units()); }
};

// Every row of the table for `value` given in row `source`, in table order.
std::vector<double> convert(const UnitTable& table, int source, double value);

}  // namespace calcora
