// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric converter's results.
#include "conversions/core/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "shell/core/numbers.h"

namespace calcora {
namespace {

// Upper-case hexadecimal of a 32-bit integer; negative values in two's complement (-1 is FFFFFFFF).
std::string hexadecimal(long long value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return buf;
}

}  // namespace

double roundHalfEven(double x) {
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1;
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

NumericResults numericResults(double x) {
    NumericResults r;
    if (x > 999999999) {
        r.sine = r.cosine = r.tangent = r.hexadecimal = "Overflow";
    } else {
        r.sine = formatNumber(std::sin(x));
        r.cosine = formatNumber(std::cos(x));
        r.tangent = formatNumber(std::tan(x));
        const double whole = roundHalfEven(x);
        // Written so that a NaN, which no integer can hold, also answers "Overflow".
        r.hexadecimal = !(whole >= -2147483648.0) ? "Overflow" : hexadecimal(static_cast<long long>(whole));
    }
    r.arcTangent = formatNumber(std::atan(x));
    r.absolute = formatNumber(std::fabs(x));
    if (x > 32000) {
        r.rounded = "OverFlow";
    } else {
        const double whole = roundHalfEven(x);
        r.rounded = !(whole >= -32768) ? "OverFlow" : formatNumber(whole);
    }
    return r;
}

}  // namespace calcora
