// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Temperature scales and the pressure, power and energy pairs, as exact doubles.
#include <gtest/gtest.h>

#include "conversions/core/temperature.h"

using namespace calcora;

namespace {

// One entered temperature and the three values expected back. The position in shown matters, as
// the test compares index by index.
struct TemperatureCase {
    Scale entered;
    double v;
    ScaleValue shown[3];  // in the order they are written
};

}  // namespace

TEST(Temperature, EachScaleGivesAllThreeInItsOwnOrder) {
    using enum Scale;
    // Kelvin is Celsius plus a whole 273, and Fahrenheit is Celsius * 1.8 + 32. Kelvin 373 goes to
    // 373 - 273 = 100, then to 100 * 1.8 + 32 = 212. Values that don't come out even are written
    // as expressions in the same order of steps, so that they round alike.
    const TemperatureCase cases[] = {
        {Fahrenheit, 212, {{Fahrenheit, 212}, {Celsius, 100}, {Kelvin, 373}}},
        {Celsius, 100, {{Celsius, 100}, {Fahrenheit, 212}, {Kelvin, 373}}},
        {Kelvin, 373, {{Kelvin, 373}, {Celsius, 100}, {Fahrenheit, 212}}},
        {Kelvin, 0, {{Kelvin, 0}, {Celsius, -273}, {Fahrenheit, ((0.0 - 273) * 1.8) + 32}}},
        {Fahrenheit, 32, {{Fahrenheit, 32}, {Celsius, 0}, {Kelvin, 273}}},
        {Celsius, 2.5, {{Celsius, 2.5}, {Fahrenheit, 36.5}, {Kelvin, 275.5}}},
        {Celsius, 0.1, {{Celsius, 0.1}, {Fahrenheit, (0.1 * 1.8) + 32}, {Kelvin, 0.1 + 273}}},
        {Fahrenheit, 100, {{Fahrenheit, 100}, {Celsius, (100.0 - 32) / 1.8}, {Kelvin, ((100.0 - 32) / 1.8) + 273}}},
    };
    for (const TemperatureCase& c : cases) {
        SCOPED_TRACE(c.v);
        const auto shown = temperatureFrom(c.entered, c.v);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(shown[k].scale, c.shown[k].scale);
            // EXPECT_EQ compares doubles with no tolerance, so a difference in the last bit fails.
            EXPECT_EQ(shown[k].value, c.shown[k].value);
        }
    }
}

TEST(Temperature, FahrenheitPassesThroughPlusOneMinusOne) {
    // 0.1 + 1 - 1 is not 0.1 in double precision, and 1E-20 vanishes in the sum.
    EXPECT_EQ(temperatureFrom(Scale::Fahrenheit, 0.1)[0].value, (0.1 + 1) - 1);
    // Shows that the check above can tell the detour from a plain copy of v: the detour gives
    // 0.10000000000000009.
    EXPECT_NE(temperatureFrom(Scale::Fahrenheit, 0.1)[0].value, 0.1);
    // Doubles next to 1 lie about 2.2E-16 apart, so 1E-20 + 1 is exactly 1.
    EXPECT_EQ(temperatureFrom(Scale::Fahrenheit, 1E-20)[0].value, 0);
    // The Celsius and Kelvin values start from v itself.
    EXPECT_EQ(temperatureFrom(Scale::Fahrenheit, 0.1)[1].value, (0.1 - 32) / 1.8);
}

TEST(PairConversions, SentencesNameTheEnteredUnitFirst) {
    struct Case {
        Pair pair;
        double x, y;
        std::string sentence;
    };
    // y is the full double, while the sentence shows it at 15 significant digits: 1 / 0.745699871
    // appears as 1.34102209064215. Unit names don't change for a 1, hence "1 Joules".
    const Case cases[] = {
        {Pair::PsiToPa, 1, 6894.757293, "1 Psi = 6894.757293 Pa."},
        {Pair::PsiToPa, 0, 0, "0 Psi = 0 Pa."},
        {Pair::PaToPsi, 6894.757293, 1, "6894.757293 Pa = 1 Psi."},
        {Pair::HpToKilowatt, 1, 0.745699871, "1 HP = 0.745699871 Kilowatts."},
        {Pair::KilowattToHp, 1, 1 / 0.745699871, "1 Kilowatts = 1.34102209064215 HP."},
        {Pair::BtuToKwh, 1, 0.000293071, "1 BTU = 0.000293071 KWH."},
        {Pair::KwhToBtu, 1, 1 / 0.000293071, "1 KWH = 3412.14245012301 BTU."},
        {Pair::JouleToCalorie, 1, 0.238846, "1 Joules = 0.238846 Calories."},
        {Pair::CalorieToJoule, 1, 1 / 0.238846, "1 Calories = 4.18679818795374 Joules."},
        {Pair::JouleToCalorie, 2.5, 2.5 * 0.238846, "2.5 Joules = 0.597115 Calories."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pair));
        EXPECT_EQ(convertPair(pairConversion(c.pair), c.x), c.y);
        EXPECT_EQ(pairSentence(pairConversion(c.pair), c.x), c.sentence);
    }
}

// 1E305 * 6894.757293 is about 6.9E308, past the largest double of about 1.8E308. Only the result
// becomes a word; the entered number and both units stay.
TEST(PairConversions, OutOfRangeShowsOverflowInTheSentence) {
    EXPECT_EQ(pairSentence(pairConversion(Pair::PsiToPa), 1E305), "1E+305 Psi = Overflow Pa.");
}
