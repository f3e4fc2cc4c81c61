// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target checks of the texts it gets back: a broken property stops the
// run with a message, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/numbers.h"

namespace calcora::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "property broken: %s: \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void require(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) fail(what, detail);
}

// The longest caption the general formatting writes: a sign, fifteen digits, a point and an
// exponent of three digits ("-1.23456789012345E-100"), or a small number written out
// ("-0.000123456789012345").
constexpr size_t kLongestNumber = 22;

inline bool holdsNanOrInf(std::string_view s) {
    std::string lower(s);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as the general formatting writes it: an optional minus, a whole part without
// leading zeros, an optional fraction without trailing zeros, and in exponent form one digit
// before the point and "E", a sign and at least two exponent digits.
inline bool wellFormed(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const size_t wholeFrom = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    const size_t whole = i - wholeFrom;
    if (whole == 0 || (whole > 1 && s[wholeFrom] == '0')) return false;
    if (i < s.size() && s[i] == '.') {
        const size_t fractionFrom = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == fractionFrom || s[i - 1] == '0') return false;
    }
    if (i == s.size()) return s != "-0";
    if (s[i] != 'E' || whole != 1 || s[wholeFrom] == '0') return false;
    ++i;
    if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
    const size_t exponentFrom = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i == s.size() && i - exponentFrom >= 2 && i - exponentFrom <= 3;
}

// x rounded to 15 significant digits, as a double.
inline double atFifteenDigits(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    return std::strtod(buf, nullptr);
}

// `shown` is the general formatting of x: "Overflow" for an infinity or NaN, else a
// well-formed number of at most kLongestNumber characters that reads back to x at 15
// significant digits.
inline void requireFormatted(double x, std::string_view shown) {
    require(!holdsNanOrInf(shown), "a caption holds nan or inf", shown);
    if (!std::isfinite(x)) {
        require(shown == "Overflow", "an infinity or NaN is not written Overflow", shown);
        return;
    }
    require(shown.size() <= kLongestNumber, "a number is longer than the formatting can write", shown);
    require(wellFormed(shown), "a number is not in the general form", shown);
    require(readNumber(shown) == atFifteenDigits(x), "a number does not read back to its value at 15 digits", shown);
}

// The fuzz input as the texts of a form: byte 0 chooses, the rest are texts split at '|'.
struct Input {
    uint8_t choice = 0;
    std::vector<std::string> texts;
};

inline Input splitInput(const uint8_t* data, size_t size) {
    Input in;
    if (size == 0) return in;
    in.choice = data[0];
    std::string current;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '|') {
            in.texts.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    in.texts.push_back(current);
    return in;
}

}  // namespace calcora::fuzz
