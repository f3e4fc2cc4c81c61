// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature/Energy tool's arithmetic: a temperature in the three scales,
// and the eight pressure, power and energy pair conversions with their sentences.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calcora {

enum class Scale { Fahrenheit, Celsius, Kelvin };

struct ScaleValue {
    Scale scale;
    double value;
};

// The temperature v of the given scale in all three scales, in the order they are
// shown: the entered scale first, then the others as each entry writes them.
std::array<ScaleValue, 3> temperatureFrom(Scale entered, double v);

// The eight pair conversions, in the order of their buttons' rows.
enum class Pair { PaToPsi, JouleToCalorie, PsiToPa, CalorieToJoule, HpToKilowatt, BtuToKwh, KilowattToHp, KwhToBtu };

struct PairConversion {
    Pair pair;
    std::string_view caption;  // the button's caption, also the input box's title
    std::string_view prompt;
    double factor;
    bool divides;                    // y = x / factor instead of x * factor
    std::string_view first, second;  // the pieces of the sentence after x and after y
};

// The eight pair conversions, in the order of their buttons' rows.
const std::vector<PairConversion>& pairConversions();
const PairConversion& pairConversion(Pair pair);

double convertPair(const PairConversion& pair, double x);
// x, the first piece, y, the second piece: "1 Psi = 6894.757293 Pa."
std::string pairSentence(const PairConversion& pair, double x);

}  // namespace calcora
