// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compact layout of the Volume, Price/Money, Circle Angles/Arcs and
// Sine/Cosine/Tangent windows: the formula buttons in a "Formulas" frame at the
// top, the formula panel in an "Answer" frame below, Close at the bottom.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "formulas/core/formula.h"
#include "formulas/panel.h"
#include "shell/core/formtable.h"

namespace calcora {

class Session;

struct CompactLayout {
    int rows;                        // input rows of the panel: 2 or 3
    int answerBottom = 3240;         // bottom edge of the "Answer" frame
    int row3NameWidth = 735;         // width of row 3's name label
    Flag closeFlags = Flag::None;  // Flag::CancelButton where Esc closes the window
};

// What differs between the compact windows; every one is 3990 twips wide and has
// Close (`Command7`) first in its tab order and focused.
struct CompactWindowDef {
    std::string name, caption;
    int height;  // outer height in twips
    CompactLayout layout;
    std::vector<ControlDef> buttons;         // the window's own formula buttons
    std::vector<std::string> tabOrder;  // Close first
};

// The six formula buttons of Price/Money and Sine/Cosine/Tangent: `Command1`, `Command6` and
// `Command5` down the left column, `Command4`, `Command3` and `Command2` down the right one,
// captioned in that order.
std::vector<ControlDef> sixButtons(int width, const std::array<std::string_view, 6>& captions);
// Their tab order: Close, then `Command2` to `Command6`, then `Command1`.
std::vector<std::string> sixButtonsTabOrder();

// Registers the window under its form name, its buttons running the records.
void registerCompactWindow(Session& session, const CompactWindowDef& def, FormulaRecords records);

}  // namespace calcora
