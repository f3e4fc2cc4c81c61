// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compact layout of the Volume, Price/Money, Circle Angles/Arcs and
// Sine/Cosine/Tangent windows: the formula buttons in a "Formulas" frame at the
// top, the formula panel in an "Answer" frame below, Close at the bottom. The
// frame and everything under it follow the number of buttons, the panel's rows
// the inputs of the formulas.
#pragma once

#include <string_view>
#include <vector>

#include "formulas/core/formula.h"
#include "formulas/panel.h"
#include "shell/core/formtable.h"
#include "shell/core/handles.h"

namespace calcora {

class Session;

// The controls every compact window has beside its formula buttons.
struct CompactControls : Controls<CompactControls> {
    static constexpr Label formulasHeading{"Formula"}, answerHeading{"Label4"};
    static constexpr Label row1Name{"Label12"}, row1Value{"Label16"};
    static constexpr Label row2Name{"Label15"}, row2Value{"Label19"};
    static constexpr Label row3Name{"Label14"}, row3Value{"Label18"};
    static constexpr Label formulaCaption{"Label3"}, formulaText{"Label22"};
    static constexpr Label answerCaption{"Label1"}, answer{"Label20"};
    static constexpr Button close{"Command7"};
};

// A formula button: its control, its caption and the formula of the window's records it runs.
struct CompactButton {
    std::string_view name, caption;
    size_t formula;
};
template <class Set, class Formula>
CompactButton compactButton(Control<Set, Kind::Button> button, std::string_view caption, Formula formula) {
    return {button.name, caption, static_cast<size_t>(formula)};
}

// How the buttons fill their two columns: row by row (a last odd button alone in the
// middle), or down the left column first (the first half, rounded up) and then the right.
enum class Fill { Rows, Columns };

// The columns of the formula buttons: the left one at 360 twips, the right one, and where a
// button alone in its row stands (with no width given, in the middle with the columns' width).
struct CompactColumns {
    int width;
    int rightLeft;
    int aloneLeft = 0, aloneWidth = 0;
};

struct CompactLayout {
    int answerBottom = 3240;       // bottom edge of the "Answer" frame, with up to three button rows
    int row3NameWidth = 735;       // width of row 3's name label
    Flag closeFlags = Flag::None;  // Flag::CancelButton where Esc closes the window
};

// What differs between the compact windows; every one is 3990 twips wide and has
// Close (`Command7`) first in its tab order and focused.
struct CompactWindowDef {
    std::string name, caption;
    int height;  // outer height in twips, with up to three button rows
    CompactLayout layout;
    CompactColumns columns;
    Fill fill;
    std::vector<CompactButton> buttons;  // in table order
    std::vector<std::string> tabOrder;   // Close first
    FormulaRecords records;              // the formulas the buttons run
};

// Two button rows stand 720 twips apart and their buttons are two lines tall; from three rows
// on, single-line buttons stand 360 apart. The "Formulas" frame ends 105 twips below the last
// row, and everything under it moves down with it.
struct CompactButtonRows {
    int top, pitch, height;
    Flag flags;
    int frameBottom;
};
CompactButtonRows compactButtonRows(int rows);

// The window's table.
FormDef compactForm(const CompactWindowDef& def);

// The buttons with the formulas they run.
std::vector<FormulaButton> compactFormulaButtons(const CompactWindowDef& def);

// Registers the window under its form name, its buttons running their formulas.
void registerCompactWindow(Session& session, const CompactWindowDef& def);

}  // namespace calcora
