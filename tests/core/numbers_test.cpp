// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient number reading and general number formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/core/numbers.h"

using calcora::formatNumber;
using calcora::readNumber;

namespace {

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, TakesTheLeadingNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    // Blanks, tabs and line breaks are skipped even between digits, so "1 2" reads as 12. Reading
    // stops at the first character that does not fit: "&O19" gives 1, as 9 is no octal digit. D
    // works like E, and an exponent without digits is ignored. Text without a number gives 0, too
    // large a number gives infinity and too small a one 0.
    const ReadCase cases[] = {
        {"", 0},        {"abc", 0},      {"12abc", 12},      {"  42", 42},     {"1 2", 12},    {"1\t2\n3", 123},
        {"-2.5", -2.5}, {"+7", 7},       {".5", 0.5},        {"5.", 5},        {"1.2.3", 1.2}, {"1,5", 1},
        {"1e3", 1000},  {"1E+3", 1000},  {"2.5E-3", 0.0025}, {"1D2", 100},     {"1d-2", 0.01}, {"1e", 1},
        {"1e+", 1},     {"1ex", 1},      {"-", 0},           {".", 0},         {"-.", 0},      {"--1", 0},
        {"&HFF", 255},  {"&hff", 255},   {"&O17", 15},       {"&o777", 511},   {"&H", 0},      {"&O", 0},
        {"&H1G", 1},    {"&O19", 1},     {"1E400", inf},     {"-1E400", -inf}, {"1E-400", 0},  {"2.50", 2.5},
        {"0.1", 0.1},   {"1 000", 1000}, {"- 3", -3},        {"3-", 3},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// The expected values are the compiler's own reading of the same digits. Errors built up by adding
// one digit after another would show in the thirty-digit case.
TEST(ReadNumber, IsExactlyTheNearestDouble) {
    EXPECT_EQ(readNumber("1.60934400558472"), 1.60934400558472);
    EXPECT_EQ(readNumber("0.1e1"), 1.0);
    EXPECT_EQ(readNumber("123456789012345678901234567890"), 123456789012345678901234567890.0);
}

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatNumber, WritesFifteenSignificantDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    // Fifteen digits hide the last bits of a double: 0.1 + 0.2 prints as 0.3. Plain notation
    // covers 0.0001 up to fifteen whole digits; 1e15 and 0.00001 take an exponent of at least two
    // digits. Negative zero loses its sign, and both infinities and NaN print as a word.
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {2.5, "2.5"},
        {12.566370614, "12.566370614"},
        {0.1 + 0.2, "0.3"},
        {1.0000000000000002, "1"},
        {0.2898550724637681, "0.289855072463768"},
        {1609344.00558472, "1609344.00558472"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.00012345, "0.00012345"},
        {1.0 / 86400, "1.15740740740741E-05"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {9999999999999999.0, "1E+16"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {-1e100, "-1E+100"},
        {1e-100, "1E-100"},
        {6894.757293, "6894.757293"},
        {1 / 0.745699871, "1.34102209064215"},
        {0.99999999999999994, "1"},
        {99999.9999999999999, "100000"},
        {0.000099999999999999999, "0.0001"},
        {5e-324, "4.94065645841247E-324"},
        {inf, "Overflow"},
        {-inf, "Overflow"},
        {std::nan(""), "Overflow"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

}  // namespace
