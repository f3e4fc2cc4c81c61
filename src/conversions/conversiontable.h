// The conversion table pattern's two forms: a table window of unit rows and the
// value-entry dialog that fills it. Each tool gives its own form tables and rows.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "conversions/core/unitchain.h"
#include "shell/childwindow.h"
#include "shell/core/formtable.h"
#include "shell/core/frames.h"
#include "shell/core/names.h"

namespace calcora {

// One unit of a table: its row in the table window and its option in the dialog.
struct UnitRow {
    std::string_view unitLabel, caption;     // the unit label and its fixed caption
    std::string_view valueLabel;             // the unit value label the dialog writes
    std::string_view option, optionCaption;  // the dialog's option button
};

// Rows stand 240 twips apart; labels and options are 255 high.
inline constexpr int kRowPitch = 240, kRowHeight = 255;

// Unit labels (1215 wide) and unit value labels (1935 wide), the first row at `top`.
std::vector<ControlDef> unitRows(std::span<const UnitRow> rows, int top, int unitLeft = 120, int valueLeft = 1440);
// The dialog's options, 1335 wide, the first at `top`.
std::vector<ControlDef> optionRows(std::span<const UnitRow> rows, int top, int left = 120);

// One export line per row: the unit label's caption and the unit value label's caption.
std::vector<ExportLine> rowLines(std::span<const UnitRow> rows);

// Each row's unit value label captioned by its unit label.
std::vector<CaptionDef> rowCaptions(std::span<const UnitRow> rows);

// What a value-entry dialog fills: the table window by form name, its chains, and its
// rows in table order, which is also the order the options are tested in.
struct EntryTarget {
    std::string_view tableForm;
    const UnitTable& (*table)();
    std::span<const UnitRow> rows;
};

// A table window whose buttons open value-entry dialogs: {button, dialog form name}.
ChildWindow* makeTableWindow(const FormDef& def,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> entryButtons);
// A value-entry dialog: OK ("Command2") converts into its table window and closes.
ChildWindow* makeEntryDialog(const FormDef& def, const EntryTarget& target);

// The dialog's conversion: reads Text1, takes the first selected option in table
// order and writes every row of the target (opening it again if it was closed).
// Without a selected option nothing changes.
void fillTable(const Form& dialog, const EntryTarget& target);

}  // namespace calcora
