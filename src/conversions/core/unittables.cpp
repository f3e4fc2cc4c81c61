// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion tables' chains, anchors, link factors and rules.
#include "conversions/core/unittables.h"

#include <cstddef>

namespace calcora {
namespace {

// Metric steps of 10^n carried to the anchor as n multiplications by 0.1 each.
Step tenths(double factor, int n) { return {factor, {}, std::vector<Op>(static_cast<std::size_t>(n), times(0.1))}; }

// tenthsPerStep must be the power of ten in factor (100 goes with 2), or a carried value would
// disagree with a walked one. The up list stays empty, so plain walks up still divide by factor.
std::vector<Step> metricSteps(int steps, double factor, int tenthsPerStep) {
    return std::vector<Step>(static_cast<std::size_t>(steps), tenths(factor, tenthsPerStep));
}

// convert indexes the links by source unit, so units must equal the unit count of the chain
// concerned.
std::vector<double> same(int units, double link) { return std::vector<double>(static_cast<std::size_t>(units), link); }

// Positions within each unit's own chain, not table rows: Kilometer is 0 here but row 10 of the
// table.
constexpr int kMile = 2, kKilometer = 0;

// The units of the three length tables (plain, square and cubic).
std::vector<std::string_view> lengthUnits() {
    return {"League", "Knot",      "Mile",       "Furlong",   "Rod",   "Fathom",    "Yard",       "Foot",     "Hand",
            "Inch",   "Kilometer", "Hectometer", "Dekameter", "Meter", "Decimeter", "Centimeter", "Milimeter"};
}

}  // namespace

const UnitTable& linearMeasure() {
    // Built in a lambda so that one link can be changed before the table becomes const.
    static const UnitTable t = [] {
        UnitTable t{
            .english = {{{3}, {1.15}, {8}, {40}, {2.75}, {2}, {3}, {3}, {4}}},
            .metric = {metricSteps(6, 10, 1)},
            .englishAnchor = kMile,
            .metricAnchor = kKilometer,
            .hubLink = same(10, 1.60934400558472),
            .metricLink = same(7, 1.60934400558472),
            .units = lengthUnits(),
        };
        // Read just when the source is League; the metric rows then use this value, while the
        // English rows need no link.
        t.hubLink[0] = 1.609344005584717;  // League
        return t;
    }();
    return t;
}

const UnitTable& squareMeasure() {
    // The two links differ by about 2e-15, and the source unit picks one. A Meter entry divides by
    // a to reach square miles, then returns through Mile's link, b; a Kilometer entry uses b both
    // ways.
    constexpr double a = 2.58998812831146, b = 2.589988128311462;
    static const UnitTable t{
        .english = {{{9}, {1.3225}, {64}, {1600}, {7.5625}, {4}, {9}, {9}, {16}}},
        .metric = {metricSteps(6, 100, 2)},
        .englishAnchor = kMile,
        .metricAnchor = kKilometer,
        //          League Knot Mile Furlong Rod Fathom Yard Foot Hand Inch
        .hubLink = {a, b, b, b, b, b, a, a, a, a},
        //            Kilometer, Hectometer to Millimeter
        .metricLink = {b, a, a, a, a, a, a},
        .units = lengthUnits(),
    };
    return t;
}

const UnitTable& cubicMeasure() {
    // Each English factor is the cube of the linear one, as 2.75 cubed is 20.796875 for Rod to
    // Fathom.
    static const UnitTable t{
        .english = {{{27}, {1.520875}, {512}, {64000}, {20.796875}, {8}, {27}, {27}, {64}}},
        .metric = {metricSteps(6, 1000, 3)},
        .englishAnchor = kMile,
        .metricAnchor = kKilometer,
        .hubLink = same(10, 4.16818186883365),
        .metricLink = same(7, 4.16818186883365),
        .units = lengthUnits(),
    };
    return t;
}

const UnitTable& weight() {
    // BackToSource carries a Gram entry up three tenths to Kilogram, divides by the link for
    // pounds, then returns to Gram and walks the metric rows from there.
    static const UnitTable t = [] {
        UnitTable t{
            .english = {{{1.12}, {2000}, {16}}},
            .metric = {metricSteps(7, 10, 1)},
            .englishAnchor = 2,  // Pound
            .metricAnchor = 1,   // Kilogram
            .englishUp = Order::NearestFirst,
            .metricUp = Order::FarthestFirst,
            .metricSource = MetricSource::BackToSource,
            .hubLink = same(4, 0.45359237),
            .metricLink = same(8, 0.45359237),
            .units = {"Long Ton", "Short Ton", "Pound", "Ounce", "Ton", "Kilogram", "Hectogram", "Dekagram", "Gram",
                      "Decigram", "Centigram", "Miligram"},
        };
        // This replaces the step of 10 made by metricSteps. Its passage is empty too, so carrying
        // falls back to the factor: Kilogram to Ton divides by 1000, Ton to Kilogram multiplies by
        // it.
        t.metric.steps[0] = {1000};  // Ton to Kilogram: carried by the factor itself
        return t;
    }();
    return t;
}

const UnitTable& liquidVolume() {
    // Walking up multiplies by 0.5 instead of dividing by 2. The Cup to Fluid Ounce step has no up
    // list and divides by 8.
    const Step halving{2, {times(0.5)}};
    // With no passage given, carrying a metric source to KiloLiter also uses this 0.1. One Liter
    // becomes 0.001 KiloLiter, is divided by the link, then walks down times 1000 to about 0.264
    // Gallon.
    const Step deci{10, {times(0.1)}};
    static const UnitTable t{
        .english = {{halving, halving, halving, halving, {8}}},
        .metric = {std::vector<Step>(6, deci)},
        .englishAnchor = 0,  // Gallon
        .metricAnchor = 3,   // Liter
        .englishUp = Order::FarthestFirst,
        .metricUp = Order::FarthestFirst,
        .linkFirst = true,
        .metricSource = MetricSource::ThroughTop,
        .hubLink = same(6, 3.785411784),
        .metricLink = same(7, 3.785411784),
        .units = {"Gallon", "Half-Gallon", "Quart", "Pint", "Cup", "Fluid Ounce", "KiloLiter", "HectoLiter",
                  "DekaLiter", "Liter", "DeciLiter", "CentiLiter", "Mililiter"},
    };
    return t;
}

// A month is a twelfth of the mean Gregorian year of 365.2425 days: 4.348125 weeks.
const UnitTable& timeSpan() {
    // With no metric steps, rows() counts just these ten units and convert returns before reading
    // a link, so the link vectors can stay empty.
    static const UnitTable t{
        .english = {{{10}, {10}, {10}, {12}, {4.348125}, {7}, {24}, {60}, {60}}},
        .englishUp = Order::FarthestFirst,
        .units = {"Millenium", "Century", "Decade", "Year", "Month", "Week", "Day", "Hour", "Minute", "Second"},
    };
    return t;
}

std::span<const UnitTable* const> unitTables() {
    // The first call builds the six tables. The array holds addresses of function-local statics
    // and is static itself, so the returned span stays valid after the call.
    static const UnitTable* const tables[] = {&linearMeasure(), &squareMeasure(), &cubicMeasure(),
                                              &weight(),        &liquidVolume(),  &timeSpan()};
    return tables;
}

}  // namespace calcora
