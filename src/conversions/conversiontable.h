// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table pattern's two forms, built from data: a table window of unit
// rows and the value-entry dialog that fills it. A window file gives only its rows,
// sections and sizes; a new table is one such file and its registration line.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "conversions/core/unitchain.h"
#include "shell/core/formtable.h"
#include "shell/core/frames.h"
#include "shell/core/handles.h"
#include "shell/windows/childwindow.h"

namespace calcora {

class Session;

// The controls every table window has: its Close and its "Enter Value...." button. A
// table's rows, its part titles and any other entry button are labels and buttons of
// this set too, declared by the table's own file.
struct TableWindowControls : Controls<TableWindowControls> {
    static constexpr Button close{"Command1"};
    static constexpr Button enterValue{"Command3"};
};

// The controls every value-entry dialog has beside its options, which its rows declare.
struct EntryDialogControls : Controls<EntryDialogControls> {
    static constexpr Label valueCaption{"Enter"};
    static constexpr TextBox value{"Text1"};
    static constexpr Button ok{"Command2"}, cancel{"Command1"};
};

// The section headings, which stand alike on a table window and on its dialog.
struct SectionControls : Controls<SectionControls> {
    static constexpr Label english{"Label8"}, metric{"Label15"};
};

// One unit of a table: its row in the table window and its option in the dialog. The
// option's caption, a trailing colon aside, is the name of the unit in the table's chain.
struct UnitRow {
    TableWindowControls::Label unitLabel;   // the unit label
    std::string_view caption;               // and its fixed caption
    TableWindowControls::Label valueLabel;  // the unit value label the dialog writes
    EntryDialogControls::Option option;     // the dialog's option button
    std::string_view optionCaption;
};

// The label heading a section ("English:"), and the word of its export heading line.
struct SectionHeading {
    SectionControls::Label label;
    std::string_view caption;
    int width;
    std::string_view exportWord;
};
inline constexpr SectionHeading kEnglishHeading{SectionControls::english, "English:", 735, "English"};
inline constexpr SectionHeading kMetricHeading{SectionControls::metric, "Metric:", 615, "Metric"};

// A section of a window: its heading label (none if the label is empty), 120 twips above
// the frame's top edge and 360 right of its left edge; its rows, the first at rowsTop;
// and the frame round them, drawn left edge first (no frame if every name is empty).
// The unit labels stand 120 and the value labels 1440 right of the frame's left edge, a
// dialog's options 120.
struct UnitSection {
    SectionHeading heading;
    std::span<const UnitRow> rows;
    int rowsTop;
    FrameBox frame;
    std::array<std::string_view, 5> lines;
};

// Where a section stands: its first row, and its frame's top and bottom edges.
struct SectionPlace {
    int rowsTop, frameTop, frameBottom;
};
// The two sections of most tables and dialogs: the first `english` rows under "English:"
// and the others under "Metric:", each framed from the window's left border to `right`
// (Line1 to Line5 round the English rows, Line6 to Line10 round the metric ones).
std::vector<UnitSection> englishAndMetric(std::span<const UnitRow> rows, size_t english, int right,
                                          SectionPlace englishPlace, SectionPlace metricPlace);

// A table window's "Enter Value...." button and the dialog it opens.
struct EntryButton {
    TableWindowControls::Button name;
    std::string_view dialog;
    int left, top;
    // Its font, if not the form's: a pointer, since a string held in each part makes GCC's
    // optimiser warn of uninitialised use in the tables' nested initialisers.
    const FontDef* font = nullptr;
};

// A part of a table window filled by one dialog: a title label over it (none if its name
// is empty), its entry button and its sections.
// A part's measure ("Square"), if it has one, goes before the unit in each value label's
// description ("Square Yard"); its title then describes its entry button.
struct TablePart {
    ControlDef title;
    EntryButton enter;
    std::vector<UnitSection> sections;
    std::string_view measure = {};
};

// A table window: its parts, its Close button (975 by 375), and what image
// print turns black. It opens at the top edge with File and Window menus; print hides
// the buttons and turns every line black. Its export is, per section, a heading line and
// one line per row, unless exportLines gives it.
struct TableWindowDef {
    std::string name, caption;
    int width, height;
    std::vector<TablePart> parts;
    int closeLeft, closeTop;
    std::vector<std::string> blackLabels;
    std::vector<ExportLine> exportLines = {};
    // Controls that stand off their column: {name, left edge}.
    std::vector<std::pair<TableWindowControls::Label, int>> moved = {};
};

// A value-entry dialog's form: "Enter Value:" and its text box at the top, its sections of
// options, OK and Cancel (also Esc) on one line.
struct EntryDialogLayout {
    int width, height;
    std::vector<UnitSection> sections;
    int buttonsTop, cancelLeft;
    std::vector<std::string> tabOrder = {};
    int textWidth = 975;  // the text box's, at left 1200
};

// What a value-entry dialog fills: the table window by form name, its chain, and its
// rows in table order, which is also the order the options are tested in.
// What its OK tells begins with `told` where the table has more than one measure
// ("Square measure: Mile 1, ...").
struct EntryTarget {
    std::string_view tableForm;
    const UnitTable& (*table)();
    std::span<const UnitRow> rows;
    std::string_view told = {};
};

// The dialog of the seventeen length units, ten English and seven metric (Linear Measure
// and both halves of 2-D/3-D Measure).
EntryDialogLayout lengthDialogLayout(std::span<const UnitRow> rows);

// Registers the table window under its form name; its entry buttons open their dialogs.
void registerTableWindow(Session& session, const TableWindowDef& def);
// Registers the value-entry dialog: OK converts into its table window and closes. A
// dialog whose rows do not name the units of its chain, one by one, ends the program
// with its name.
void registerEntryDialog(Session& session, std::string_view name, std::string_view caption,
                         const EntryDialogLayout& layout, const EntryTarget& target);

// Whether the rows name the chain's units one by one, as many as it has.
bool rowsMatchUnits(std::span<const UnitRow> rows, const UnitTable& table);

// A heading line of a table's export: five spaces and the word.
ExportLine exportHeading(std::string_view word);

}  // namespace calcora
