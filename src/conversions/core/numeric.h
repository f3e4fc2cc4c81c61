// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seven functions of one number shown by the numeric converter.
#pragma once

#include <string>

namespace calcora {

struct NumericResults {
    std::string sine, cosine, tangent, arcTangent, hexadecimal, absolute, rounded;
};

// The captions for a number x: "Overflow" for the trigonometric and hexadecimal
// forms above 999,999,999, "OverFlow" for the rounded form outside -32,768..32,000.
NumericResults numericResults(double x);

// x rounded to the nearest integer, halves to the even one.
double roundHalfEven(double x);

}  // namespace calcora
