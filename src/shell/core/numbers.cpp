// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient number reading and general number formatting.
#include "shell/core/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace calcora {
namespace {

// Reads numbers from typed text and writes doubles as captions, both with a point whatever the
// locale. Reading strips the blanks first, then either sums up hexadecimal or octal digits itself
// or gathers a plain decimal string, so that strtod_l meets only characters already checked.
// Writing takes the rounded digits and the exponent from std::to_chars and lays them out by hand.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text with every blank, tab and line feed taken out.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) out += c;
    return out;
}

// Stops at the first character that is no digit of the base: "178" in base 8 gives 1 * 8 + 7 = 15,
// and no digits give 0. Summing in a double means long input loses precision instead of wrapping
// round.
double readWhole(std::string_view digits, int base) {
    double value = 0;
    for (char c : digits) {
        int d;
        if (isDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= base) break;
        value = value * base + d;
    }
    return value;
}

// strtod in the "C" locale, so that the desktop's locale never changes the decimal point.
double parseDecimal(const std::string& number) {
    // Made once, on the first call, and kept for all later ones.
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, c);
}

}  // namespace

double readNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        if (kind == 'H' || kind == 'h') return readWhole(std::string_view(s).substr(2), 16);
        if (kind == 'O' || kind == 'o') return readWhole(std::string_view(s).substr(2), 8);
    }

    std::string number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool anyDigit = false, point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            anyDigit = true;
            number += s[i];
        } else if (s[i] == '.' && !point) {
            // A second point ends the number: "1.2.3" reads as 1.2.
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;

    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        // A D marker becomes "e" here, since strtod knows no D: "1D3" is parsed as "1e3", which is
        // 1000.
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const size_t digitsFrom = j;
        while (j < s.size() && isDigit(s[j])) exponent += s[j++];
        if (j > digitsFrom) number += exponent;  // an exponent marker without digits is ignored
    }
    return parseDecimal(number);
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "Overflow";
    // Negative zero compares equal too, so it never shows a minus sign.
    if (value == 0) return "0";

    // Round to 15 significant digits: d.dddddddddddddde±x
    char buf[64];
    // One digit before the point and 14 after it. The form is chosen from the exponent after
    // rounding, so 999999999999999.9 carries over to 1E+15.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const size_t ePos = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (size_t k = negative ? 1 : 0; k < ePos; ++k)
        if (sci[k] != '.') digits += sci[k];
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            out += "0.";
            // 0.00015 has exponent -4 and digits "15": three zeros go between the point and the
            // digits.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                // Puts back zeros stripped above: 1200 has digits "12" and exponent 3, so two are
                // added.
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
        return out;
    }

    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

}  // namespace calcora
