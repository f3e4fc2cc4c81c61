// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one store of names made at run time for form tables ("Label1", "Line12",
// "Command110"). A FormDef holds string_views; the names they view live here, each
// stored once and never moved, for as long as the program runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calcora {

// The stored copy of `name`: the same string for every call with that text.
const std::string& keptName(std::string_view name);

// prefix + number, e.g. numberedName("Line", 12) is "Line12".
std::string_view numberedName(std::string_view prefix, int number);

// prefix+from .. prefix+to ("Label1" to "Label36"), e.g. for print sets.
std::vector<std::string_view> numbered(std::string_view prefix, int from, int to);

}  // namespace calcora
