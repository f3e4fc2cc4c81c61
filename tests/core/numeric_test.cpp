// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric converter's seven results.
#include <gtest/gtest.h>

#include <cmath>

#include "conversions/core/numeric.h"
#include "shell/core/numbers.h"

using namespace calcora;

namespace {

// A null pointer means that this result is not checked for the given x.
struct Case {
    double x;
    const char *sine, *cosine, *tangent, *arcTangent, *hex, *absolute, *rounded;
};

TEST(NumericConverter, ResultsForTypicalAndEdgeValues) {
    // The expected texts come from the same library functions and the same formatter, so no digits
    // are fixed here. They are named variables because the table keeps only pointers into them.
    const std::string s255 = formatNumber(std::sin(255.0)), c255 = formatNumber(std::cos(255.0)),
                      t255 = formatNumber(std::tan(255.0)), a255 = formatNumber(std::atan(255.0));
    // Hexadecimal is the 32-bit two's complement of the value rounded half to even: 2.5 gives 2
    // and -1 gives FFFFFFFF. It reaches down to -2147483648 but upwards stops short of 1000000000.
    // The rounded result is refused above 32000 even when rounding would bring it back, as with
    // 32000.4, while -32768.5 still gives -32768. Its word is spelled "OverFlow", unlike that of
    // the other results.
    const Case cases[] = {
        {0, "0", "1", "0", "0", "0", "0", "0"},
        {255, s255.c_str(), c255.c_str(), t255.c_str(), a255.c_str(), "FF", "255", "255"},
        {40000, nullptr, nullptr, nullptr, nullptr, "9C40", "40000", "OverFlow"},
        {-1, nullptr, nullptr, nullptr, nullptr, "FFFFFFFF", "1", "-1"},
        {2.5, nullptr, nullptr, nullptr, nullptr, "2", "2.5", "2"},
        {3.5, nullptr, nullptr, nullptr, nullptr, "4", "3.5", "4"},
        {-2.5, nullptr, nullptr, nullptr, nullptr, "FFFFFFFE", "2.5", "-2"},
        {0.5, nullptr, nullptr, nullptr, nullptr, "0", "0.5", "0"},
        {-0.4, nullptr, nullptr, nullptr, nullptr, "0", "0.4", "0"},
        {32000, nullptr, nullptr, nullptr, nullptr, "7D00", "32000", "32000"},
        {32000.4, nullptr, nullptr, nullptr, nullptr, "7D00", "32000.4", "OverFlow"},
        {32001, nullptr, nullptr, nullptr, nullptr, "7D01", "32001", "OverFlow"},
        {-32768, nullptr, nullptr, nullptr, nullptr, "FFFF8000", "32768", "-32768"},
        {-32768.5, nullptr, nullptr, nullptr, nullptr, "FFFF8000", "32768.5", "-32768"},
        {-32769, nullptr, nullptr, nullptr, nullptr, "FFFF7FFF", "32769", "OverFlow"},
        {-40000, nullptr, nullptr, nullptr, nullptr, "FFFF63C0", "40000", "OverFlow"},
        {999999999, nullptr, nullptr, nullptr, nullptr, "3B9AC9FF", "999999999", "OverFlow"},
        {1000000000, "Overflow", "Overflow", "Overflow", nullptr, "Overflow", "1000000000", "OverFlow"},
        {-2147483648.0, nullptr, nullptr, nullptr, nullptr, "80000000", "2147483648", "OverFlow"},
        {-2147483649.0, nullptr, nullptr, nullptr, nullptr, "Overflow", "2147483649", "OverFlow"},
        {HUGE_VAL, "Overflow", "Overflow", "Overflow", nullptr, "Overflow", "Overflow", "OverFlow"},
        {-HUGE_VAL, "Overflow", "Overflow", "Overflow", nullptr, "Overflow", "Overflow", "OverFlow"},
        // No typed text reads as NaN, but the results stay defined for one (no cast of a NaN to an integer).
        {std::nan(""), "Overflow", "Overflow", "Overflow", "Overflow", "Overflow", "Overflow", "OverFlow"},
    };
    for (const Case& c : cases) {
        const NumericResults r = numericResults(c.x);
        // Returns without a check for a null want; otherwise the text is compared and the message
        // names the result and x, since all seven share this one line.
        const auto check = [&](const char* want, const std::string& got, const char* what) {
            if (want) {
                EXPECT_EQ(got, want) << what << " of " << c.x;
            }
        };
        check(c.sine, r.sine, "sine");
        check(c.cosine, r.cosine, "cosine");
        check(c.tangent, r.tangent, "tangent");
        check(c.arcTangent, r.arcTangent, "arctangent");
        check(c.hex, r.hexadecimal, "hexadecimal");
        check(c.absolute, r.absolute, "absolute value");
        check(c.rounded, r.rounded, "rounded");
    }
}

// 32001 is already too large for the rounded result, yet sine, cosine and tangent are still
// computed. The arctangent has no such bound: even negative infinity has one, minus half of pi.
TEST(NumericConverter, ComputesTrigonometryUpToTheBound) {
    const NumericResults r = numericResults(32001);
    EXPECT_EQ(r.sine, formatNumber(std::sin(32001.0)));
    EXPECT_EQ(r.cosine, formatNumber(std::cos(32001.0)));
    EXPECT_EQ(r.tangent, formatNumber(std::tan(32001.0)));
    EXPECT_EQ(numericResults(1e9).arcTangent, formatNumber(std::atan(1e9)));
    EXPECT_EQ(numericResults(-HUGE_VAL).arcTangent, formatNumber(-std::atan(HUGE_VAL)));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The doubles next to 2.5 are no ties: 2.4999999999999996 goes to 2 and 2.5000000000000004 to
    // 3. For -0.5 the sign of the zero is not checked, because -0.0 compares equal to 0.
    const double cases[][2] = {{0.5, 0},
                               {1.5, 2},
                               {2.5, 2},
                               {3.5, 4},
                               {-0.5, 0},
                               {-1.5, -2},
                               {-2.5, -2},
                               {2.4999999999999996, 2},
                               {2.5000000000000004, 3},
                               {-3.5, -4},
                               {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

}  // namespace
