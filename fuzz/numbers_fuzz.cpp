// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient number reading and the general formatting: any text reads as a number (never NaN),
// and its caption is well formed, short and reads back to the number at 15 digits; a number's
// caption reads back to itself. Inputs of exactly nine bytes starting with 0xFF also format the eight
// bytes after it as a raw double, NaNs and infinities included.
#include <cstring>

#include "properties.h"

using namespace calcora;
using namespace calcora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 9 && data[0] == 0xFF) {
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        requireFormatted(raw, formatNumber(raw));
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double x = readNumber(text);
    require(!std::isnan(x), "a text reads as NaN", text);
    const std::string shown = formatNumber(x);
    requireFormatted(x, shown);
    // A caption rounded up beyond the largest double (1.79769313486232E+308) reads as an infinity.
    if (std::isfinite(atFifteenDigits(x)))
        require(formatNumber(readNumber(shown)) == shown, "a caption does not read back to itself", shown);
    return 0;
}
