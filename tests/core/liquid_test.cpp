// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Liquid volume: the worked examples to the last bit, and every source unit against
// the rules worked out directly.
#include <gtest/gtest.h>

#include "conversion_reference.h"
#include "conversions/core/unittables.h"

namespace calcora {
namespace {

// The order is that of the table's rows, since these values index both the converted rows and the
// reference. The first six are the English units, and the metric ones start at 6.
enum Row {
    Gallon,
    HalfGallon,
    Quart,
    Pint,
    Cup,
    FluidOunce,
    KiloLiter,
    HectoLiter,
    DekaLiter,
    Liter,
    DeciLiter,
    CentiLiter,
    Mililiter
};

// There is no field for the amount, because the test below converts 1 of the source unit in each
// case.
struct Example {
    Row source;
    Row row;
    double expected;
};

// Rounding is part of the expectation: Liter to Liter goes through 0.0010000000000000002
// kilolitres and comes back as 1.0000000000000002.
const Example kExamples[] = {
    {Gallon, HalfGallon, 2},
    {Gallon, Quart, 4},
    {Gallon, Pint, 8},
    {Gallon, Cup, 16},
    {Gallon, FluidOunce, 128},
    {Gallon, KiloLiter, 0.003785411784000001},
    {Gallon, HectoLiter, 0.03785411784000001},
    {Gallon, DekaLiter, 0.3785411784},
    {Gallon, Liter, 3.785411784},
    {Gallon, DeciLiter, 37.85411784},
    {Gallon, CentiLiter, 378.54117840000004},
    {Gallon, Mililiter, 3785.4117840000004},
    {FluidOunce, Gallon, 0.0078125},
    {FluidOunce, Liter, 0.0295735295625},
    {FluidOunce, Mililiter, 29.573529562500003},
    {Liter, Gallon, 0.26417205235814845},
    {Liter, FluidOunce, 33.814022701843},
    {Liter, Liter, 1.0000000000000002},
    {HalfGallon, Gallon, 0.5},
};

TEST(LiquidVolume, WorkedExamplesAreExactDoubles) {
    for (const Example& e : kExamples)
        EXPECT_EQ(convert(liquidVolume(), e.source, 1)[e.row], e.expected) << "source " << e.source << " row " << e.row;
}

// Liquid's rules written out: walking up halves (× 0.5) and divides by 8, farthest
// first; the hub takes the link first; metric sources pass through kilolitres.
std::array<double, 13> liquidRows(int source, double v) {
    // Entry i leads from row i down to row i + 1, so a gallon holds 2 × 2 × 2 × 2 × 8 = 128 fluid
    // ounces.
    const double e[5] = {2, 2, 2, 2, 8};
    const double link = 3.785411784;
    std::array<double, 13> out{};
    auto englishUp = [&](double x, int i) { return e[i] == 2 ? x * 0.5 : x / 8; };
    if (source < 6) {
        // At most one of the two inner loops runs for a row, and neither runs for the source
        // itself. From Quart to FluidOunce the first multiplies by 2, 2 and 8, giving 32.
        for (int r = 0; r < 6; ++r) {
            double x = v;
            for (int i = source; i < r; ++i) x = x * e[i];
            for (int i = r; i < source; ++i) x = englishUp(x, i);
            out[r] = x;
        }
        // The value becomes litres as if it were gallons and is then scaled up from the source.
        // For one fluid ounce that is 3.785411784, halved four times and divided by 8.
        double h = v * link;
        for (int i = 0; i < source; ++i) h = englishUp(h, i);
        // Litres are metric row 3: rows above take steps of 0.1 and rows below take steps of 10.
        for (int r = 0; r < 7; ++r) {
            double x = h;
            for (int i = r; i < 3; ++i) x = x * 0.1;
            for (int i = 3; i < r; ++i) x = x * 10;
            out[6 + r] = x;
        }
        return out;
    }
    // The number of steps below kilolitres: Liter is row 9, so m is 3.
    const int m = source - 6;
    double kilo = v;
    for (int i = 0; i < m; ++i) kilo = kilo * 0.1;
    const double h = kilo / link;
    for (int r = 0; r < 6; ++r) {
        // Three multiplications by 10 and not one by 1000, because each of them rounds and the
        // comparison is exact.
        double x = h * 10 * 10 * 10;
        for (int i = 0; i < r; ++i) x = x * e[i];
        out[r] = x;
    }
    for (int r = 0; r < 7; ++r) {
        double x = kilo;
        for (int i = 0; i < r; ++i) x = x * 10;
        out[6 + r] = x;
    }
    return out;
}

// The reference returns 13 values, so the table must have that many rows before the two are
// compared.
TEST(LiquidVolume, EverySourceUnitFollowsTheRules) {
    ASSERT_EQ(liquidVolume().rows(), Mililiter + 1);
    testing::expectEveryRowAsReference(liquidVolume(), liquidRows);
}

}  // namespace
}  // namespace calcora
