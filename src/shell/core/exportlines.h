// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns export lines into text, the same for Save As and line print.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/core/formtable.h"

namespace calcora {

using CaptionOf = std::function<std::string(std::string_view labelName)>;

// The export lines as text: each line's items joined by two spaces, or by the blanks of a gap
// item standing between them. A line with a condition is left out while its control's caption
// is empty.
std::vector<std::string> exportText(const std::vector<ExportLine>& lines, const CaptionOf& caption);

}  // namespace calcora
