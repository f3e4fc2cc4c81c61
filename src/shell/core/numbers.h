// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two number rules every window shares: lenient reading of typed text and
// the general formatting of a double as a label caption.
#pragma once

#include <string>
#include <string_view>

namespace calcora {

// Reads the leading number of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with at most one decimal
// point and an optional exponent (E or D) are taken as far as they form a
// number. "&H" and "&O" start a hexadecimal or octal whole number. No digit
// gives 0; a number beyond the range of a double gives an infinity of its sign.
double readNumber(std::string_view text);

// Writes a double with at most 15 significant digits, no trailing zeros and
// "." as decimal point; exponent form (1E+16, 1.5E-05) outside 1E-04..1E+15.
// Infinities and NaN are written "Overflow".
std::string formatNumber(double value);

}  // namespace calcora
