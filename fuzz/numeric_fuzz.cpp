// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric converter: every caption of a typed number is well formed, short and free of
// nan and inf; the trigonometric captions are their function's value, the hexadecimal
// caption is at most eight hexadecimal digits.
#include "conversions/core/numeric.h"
#include "properties.h"

using namespace calcora;
using namespace calcora::fuzz;

namespace {

void requireNumberOrWord(double value, const std::string& shown, const char* word) {
    if (shown == word) return;
    requireFormatted(value, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double x = readNumber(text);
    const NumericResults r = numericResults(x);
    requireNumberOrWord(std::sin(x), r.sine, "Overflow");
    requireNumberOrWord(std::cos(x), r.cosine, "Overflow");
    requireNumberOrWord(std::tan(x), r.tangent, "Overflow");
    requireFormatted(std::atan(x), r.arcTangent);
    requireFormatted(std::fabs(x), r.absolute);
    requireNumberOrWord(roundHalfEven(x), r.rounded, "OverFlow");
    if (r.hexadecimal != "Overflow") {
        require(!r.hexadecimal.empty() && r.hexadecimal.size() <= 8, "a hexadecimal caption of a wrong length",
                r.hexadecimal);
        for (char c : r.hexadecimal)
            require(isDigit(c) || (c >= 'A' && c <= 'F'), "a hexadecimal caption with another character",
                    r.hexadecimal);
    }
    return 0;
}
