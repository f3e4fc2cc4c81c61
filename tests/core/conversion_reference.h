// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions worked out directly from each tool's own rules, one formula per
// case, to hold the table engine against; and the values they are tried with.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "conversions/core/unitchain.h"

namespace calcora::testing {

// Values to try every source unit with: plain, fractional, negative, tiny, huge.
inline std::vector<double> sampleValues() {
    std::vector<double> v = {0,     1,     -1,         2,         3,      7,    10,
                             12,    0.1,   0.3,        2.5,       -12.75, 1e-9, 6.02214076e23,
                             1e150, 1e300, 123456.789, 0.0078125, 1.0 / 3};
    std::uint64_t s = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200; ++i) {  // a fixed pseudo-random spread of magnitudes and digits
        s = s * 6364136223846793005u + 1442695040888963407u;
        const double mantissa = static_cast<double>(s >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>((s >> 3) % 25) - 12;
        double x = mantissa;
        for (int e = 0; e < exponent; ++e) x *= 10;
        for (int e = 0; e > exponent; --e) x /= 10;
        v.push_back((s & 1) ? -x : x);
    }
    return v;
}

inline std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Holds every row the table gives, for every source unit and sample value, to the same bits
// as the reference's: reference(source, value) returns the rows in table order.
template <typename Reference>
void expectEveryRowAsReference(const UnitTable& table, Reference reference, const std::string& what = "") {
    for (int source = 0; source < table.rows(); ++source)
        for (double v : sampleValues()) {
            const std::vector<double> got = convert(table, source, v);
            const auto want = reference(source, v);
            ASSERT_EQ(got.size(), want.size());
            for (size_t r = 0; r < want.size(); ++r)
                ASSERT_EQ(bits(got[r]), bits(want[r])) << what << "source " << source << " value " << v << " row " << r;
        }
}

// The rows of the linear measure and of its square and cubic forms, in table order.
enum LinearRow {
    League,
    Knot,
    Mile,
    Furlong,
    Rod,
    Fathom,
    Yard,
    Foot,
    Hand,
    Inch,
    Kilometer,
    Hectometer,
    Dekameter,
    Meter,
    Decimeter,
    Centimeter,
    Millimeter
};

// The linear measure and its square and cubic forms: ten English units (anchor Mile,
// index 2), seven metric (anchor Kilometer), metric sources passing through miles.
struct LinearFamily {
    std::array<double, 9> step;      // League .. Hand
    double metricStep;               // 10, 100, 1000
    int tenthsPerStep;               // 1, 2, 3
    std::array<double, 10> hubLink;  // per English source
    std::array<double, 7> toMiles;   // per metric source
};

inline std::array<double, 17> linearFamilyRows(const LinearFamily& t, int source, double v) {
    std::array<double, 17> out{};
    double hubLink;
    if (source >= 10) {
        const int m = source - 10;
        double x = v;
        for (int k = 0; k < m * t.tenthsPerStep; ++k) x = x * 0.1;
        v = x / t.toMiles[m];
        source = 2;
    }
    hubLink = t.hubLink[source];
    for (int r = 0; r < 10; ++r) {
        double x = v;
        if (r > source)
            for (int i = source; i < r; ++i) x = x * t.step[i];
        else
            for (int i = source - 1; i >= r; --i) x = x / t.step[i];  // nearest first
        out[r] = x;
    }
    double k = v;
    if (source <= 2)
        for (int i = source; i < 2; ++i) k = k * t.step[i];
    else
        for (int i = 2; i < source; ++i) k = k / t.step[i];  // from Mile down, in chain order
    k = k * hubLink;
    for (int r = 0; r < 7; ++r) {
        double x = k;
        for (int i = 0; i < r; ++i) x = x * t.metricStep;
        out[10 + r] = x;
    }
    return out;
}

}  // namespace calcora::testing
