// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Temperature and energy: byte 0 chooses one of the three scales or one of the eight pair
// conversions, the rest is the typed value. Every scale's caption is well formed and reads
// back to its value; a pair's sentence is its two formatted numbers between its fixed pieces,
// and a pair maps -x to -f(x).
#include "conversions/core/temperature.h"
#include "properties.h"

using namespace calcora;
using namespace calcora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in = splitInput(data, size);
    const double v = readNumber(in.texts.empty() ? std::string() : in.texts.front());
    const auto& pairs = pairConversions();
    const size_t choice = in.choice % (3 + pairs.size());
    if (choice < 3) {
        for (const ScaleValue& shown : temperatureFrom(static_cast<Scale>(choice), v))
            requireFormatted(shown.value, formatNumber(shown.value));
        return 0;
    }
    const PairConversion& pair = pairs[choice - 3];
    const double y = convertPair(pair, v);
    const std::string xs = formatNumber(v), ys = formatNumber(y);
    requireFormatted(v, xs);
    requireFormatted(y, ys);
    const std::string sentence = pairSentence(pair, v);
    require(sentence == xs + std::string(pair.first) + ys + std::string(pair.second),
            "a sentence is not its numbers between its pieces", sentence);
    require(!holdsNanOrInf(sentence.substr(0, xs.size())) && !holdsNanOrInf(ys), "a sentence holds nan or inf",
            sentence);
    const double negated = convertPair(pair, -v);
    require((std::isnan(y) && std::isnan(negated)) || negated == -y, "a pair does not map -x to -f(x)", sentence);
    return 0;
}
