// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion table window and its value-entry dialog, built for every table tool.
#include "conversions/conversiontable.h"

#include <QtGlobal>

#include "shell/access/announcer.h"
#include "shell/core/numbers.h"
#include "shell/forms/formview.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

// Rows stand 240 twips apart; labels and options are 255 high.
constexpr int kRowPitch = 240, kRowHeight = 255;

// Shared by the table window and the dialog. For a frame with left 3840 and top 720 the heading
// stands at 4200, 600 and reaches down to 855, across the frame's top edge but clear of a first
// row at 960.
void addHeading(std::vector<ControlDef>& out, const UnitSection& s) {
    if (s.heading.label.name.empty()) return;
    out.push_back(control(s.heading.label, s.heading.caption, s.frame.left + 360, s.frame.top - 120, s.heading.width,
                          kRowHeight));
}

// Unit labels (1215 wide) and unit value labels (1935 wide).
void addUnitRows(std::vector<ControlDef>& out, const UnitSection& s) {
    // Rows are placed by adding the pitch to rowsTop. The pitch is 15 less than the row height, so
    // neighbouring labels overlap slightly; a frame must leave room for the last row's full
    // height.
    addHeading(out, s);
    int top = s.rowsTop;
    for (const UnitRow& r : s.rows) {
        out.push_back(control(r.unitLabel, r.caption, s.frame.left + 120, top, 1215, kRowHeight));
        // The value label starts with an empty caption, and fillTable writes the number into it
        // later.
        out.push_back(control(r.valueLabel, "", s.frame.left + 1440, top, 1935, kRowHeight, Flag::Result));
        top += kRowPitch;
    }
}

// The dialog's options, 1335 wide.
void addOptionRows(std::vector<ControlDef>& out, const UnitSection& s) {
    // Uses the same pitch and offsets as the table window's rows, so the options keep the table's
    // order and spacing.
    addHeading(out, s);
    int top = s.rowsTop;
    for (const UnitRow& r : s.rows) {
        out.push_back(control(r.option, r.optionCaption, s.frame.left + 120, top, 1335, kRowHeight));
        top += kRowPitch;
    }
}

// The names in s.lines follow the drawing order, so the first belongs to the left edge. The square
// half of 2-D/3-D Measure passes an empty first name because it has no left edge.
void addFrame(std::vector<LineDef>& out, const UnitSection& s) {
    for (const LineDef& l : frameLines(s.frame, FrameTrace::LeftFirst, s.lines)) out.push_back(l);
}

// Turns "Kilometer:" into "Kilometer" for comparison with the chain's unit names. One colon at
// most is removed, and the result is a view into the row's own text.
std::string_view unitName(const UnitRow& row) {
    std::string_view name = row.optionCaption;
    if (name.ends_with(':')) name.remove_suffix(1);
    return name;
}

// One export line per row: the unit label's caption and the unit value label's caption.
std::vector<ExportLine> rowLines(std::span<const UnitRow> rows) {
    std::vector<ExportLine> out;
    for (const UnitRow& r : rows) out.push_back({exportLabel(r.unitLabel), exportLabel(r.valueLabel)});
    return out;
}

// Fills in the fixed properties first, then lets each part add its controls, captions, lines and
// export lines. The steps after the loop work on what all the parts have gathered.
FormDef tableWindowForm(const TableWindowDef& def) {
    using C = TableWindowControls;
    FormDef form{
        .name = def.name,
        .caption = def.caption,
        .width = def.width,
        .height = def.height,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .closeControl = C::close.str(),
        .print = PrintStyle::Image,
        .printSet = {.hidden = names(C::close), .blackLabels = def.blackLabels},
        .exportLines = def.exportLines,
    };
    for (const TablePart& part : def.parts) {
        if (!part.title.name.empty()) form.controls.push_back(part.title);
        const EntryButton& b = part.enter;
        form.controls.push_back(
            control(b.name, "Enter Value....", b.left, b.top, 1215, 255, Flag::None, b.font ? *b.font : FontDef{}));
        // Entry buttons share one caption, so in a window with several measures the part's title
        // tells them apart. A part with a measure therefore needs a named title.
        if (!part.measure.empty()) form.captions.push_back({b.name.str(), part.title.name});
        for (const UnitSection& s : part.sections) {
            addUnitRows(form.controls, s);
            addFrame(form.lines, s);
            for (const UnitRow& r : s.rows)
                form.captions.push_back({.control = r.valueLabel.str(),
                                         .label = r.unitLabel.str(),
                                         .qualifier = std::string(part.measure)});
            // Tests the definition's export lines, not the form's: the form's list grows during
            // this loop, so testing it would drop every section after the first.
            if (def.exportLines.empty()) {
                if (!s.heading.exportWord.empty()) form.exportLines.push_back(exportHeading(s.heading.exportWord));
                for (ExportLine& l : rowLines(s.rows)) form.exportLines.push_back(std::move(l));
            }
        }
        form.printSet.hidden.emplace_back(b.name);
    }
    form.controls.push_back(control(C::close, "Close", def.closeLeft, def.closeTop, 975, 375));
    // Runs after the loop because only then does form.lines hold the frames of every section.
    for (const LineDef& l : form.lines) form.printSet.blackLines.push_back(l.name);
    // Comes last so that any control already placed can be found by name. Each pass hands the
    // whole list over and takes it back with one control shifted.
    for (auto [name, left] : def.moved) form.controls = movedTo(std::move(form.controls), name, left);
    return form;
}

// Controls are added in the order value caption, text box, options by section, OK, Cancel.
FormDef entryDialogForm(std::string_view name, std::string_view caption, const EntryDialogLayout& layout) {
    using C = EntryDialogControls;
    FormDef form{
        .name = std::string(name),
        .caption = std::string(caption),
        .width = layout.width,
        .height = layout.height,
        .topEdge = true,
        .menus = Menus::WindowOnly,
        .controls = {control(C::valueCaption, "Enter Value:", 0, 0, 1095, 255),
                     control(C::value, "", 1200, 0, layout.textWidth, 285)},
        .tabOrder = layout.tabOrder,
        .focus = C::value.str(),
        .closeControl = C::cancel.str(),
        .captions = {captioned(C::value, C::valueCaption)},
    };
    for (const UnitSection& s : layout.sections) {
        addOptionRows(form.controls, s);
        addFrame(form.lines, s);
    }
    form.controls.push_back(control(C::ok, "OK", 120, layout.buttonsTop, 735, 375));
    // Cancel is also the form's closeControl. registerEntryDialog attaches its handler to OK
    // alone, so cancelling writes nothing to the table.
    form.controls.push_back(
        control(C::cancel, "Cancel", layout.cancelLeft, layout.buttonsTop, 735, 375, Flag::CancelButton));
    return form;
}

// The dialog's conversion: reads its value, takes the first selected option in table
// order and writes every row of the target (opening it again if it was closed).
// Without a selected option nothing changes.
void fillTable(ChildWindow& dialog, const EntryTarget& target) {
    const FormView<EntryDialogControls> entry(dialog);
    const double value = readNumber(entry[EntryDialogControls::value]->text().toStdString());
    int source = -1;
    // The loop ends at the first checked option, so source is both a row index and the unit's
    // index in the chain. If the third row's option is checked, source is 2.
    for (size_t i = 0; i < target.rows.size() && source < 0; ++i)
        if (entry[target.rows[i].option]->isChecked()) source = static_cast<int>(i);
    if (source < 0) return;

    // One value per row: the dialog was built only for rows naming every unit of the chain.
    const std::vector<double> rows = convert(target.table(), source, value);
    // Asked for only after an option has been found, so pressing OK without a choice does not
    // reopen a closed table.
    ChildWindow* table = dialog.session().partnerWindow(target.tableForm);  // a closed table opens again, empty, first
    if (!table) return;
    const FormView<TableWindowControls> view(*table);
    // Row i takes value i, which relies on the match between rows and chain checked at
    // registration. The captions must be written before spokenValues below, which is given the
    // window and label names, not the numbers.
    for (size_t i = 0; i < target.rows.size(); ++i) view.setCaption(target.rows[i].valueLabel, formatNumber(rows[i]));

    // Told: the row of the unit entered, then the others in table order.
    std::vector<std::string_view> said{target.rows[static_cast<size_t>(source)].valueLabel};
    // The entered row already leads the list and is skipped here so it is not told twice. With
    // four rows and source 2 the order is 2, 0, 1, 3.
    for (size_t i = 0; i < target.rows.size(); ++i)
        if (static_cast<int>(i) != source) said.push_back(target.rows[i].valueLabel);
    const QString values = spokenValues(*table, said);
    announce(*table, target.told.empty() ? values : toQString(target.told) + ": " + values);
}

}  // namespace

ExportLine exportHeading(std::string_view word) { return {exportWord("     "), exportGap(""), exportWord(word)}; }

std::vector<UnitSection> englishAndMetric(std::span<const UnitRow> rows, size_t english, int right,
                                          SectionPlace englishPlace, SectionPlace metricPlace) {
    // Both frames share their horizontal figures, so a caller chooses only the right edge and the
    // vertical places. The count in english must not exceed the number of rows, since first and
    // subspan require that.
    const auto frame = [right](SectionPlace p) { return FrameBox{0, p.frameTop, right, p.frameBottom, 240, 1080}; };
    return {{kEnglishHeading,
             rows.first(english),
             englishPlace.rowsTop,
             frame(englishPlace),
             {"Line1", "Line2", "Line3", "Line4", "Line5"}},
            {kMetricHeading,
             rows.subspan(english),
             metricPlace.rowsTop,
             frame(metricPlace),
             {"Line6", "Line7", "Line8", "Line9", "Line10"}}};
}

EntryDialogLayout lengthDialogLayout(std::span<const UnitRow> rows) {
    // Ten rows from 600 end at 600 + 9 * 240 + 255 = 3015, inside the frame bottom of 3120; seven
    // from 3600 end at 5295, inside 5400. Options reach 120 + 1335 = 1455, short of the right edge
    // at 1560.
    return {
        .width = 2340,
        .height = 6495,
        .sections = englishAndMetric(rows, 10, 1560, {600, 480, 3120}, {3600, 3480, 5400}),
        .buttonsTop = 5640,
        .cancelLeft = 1320,
    };
}

void registerTableWindow(Session& session, const TableWindowDef& def) {
    // Copied out because the function below runs when the window is opened, after def may be gone.
    // The dialog names inside are still views, so their text must outlive the registration.
    std::vector<EntryButton> buttons;
    for (const TablePart& part : def.parts) buttons.push_back(part.enter);
    session.registerWindow(tableWindowForm(def), [buttons](Session& session, std::shared_ptr<const FormDef> table) {
        auto* w = new ChildWindow(session, std::move(table));
        const FormView<TableWindowControls> view(*w);
        // The handler copies the dialog's name because b is only a reference to the loop's current
        // button.
        for (const EntryButton& b : buttons)
            // An open dialog keeps its text and selection; it only comes to the front.
            view.onClick(b.name, [w, dialog = b.dialog] { w->session().openWindow(dialog); });
        return w;
    });
}

bool rowsMatchUnits(std::span<const UnitRow> rows, const UnitTable& table) {
    // Checking the counts first keeps units[i] in range below, and lets fillTable index the
    // converted values by row.
    if (rows.size() != table.units.size() || static_cast<int>(rows.size()) != table.rows()) return false;
    // Compares place by place, so the right names in another order also fail. That is needed
    // because fillTable passes a row index to convert as the unit's index.
    for (size_t i = 0; i < rows.size(); ++i)
        if (unitName(rows[i]) != table.units[i]) return false;
    return true;
}

void registerEntryDialog(Session& session, std::string_view name, std::string_view caption,
                         const EntryDialogLayout& layout, const EntryTarget& target) {
    // A programming error, found at start-up: it ends the program, as an unknown control name does.
    if (!rowsMatchUnits(target.rows, target.table()))
        qFatal("%.*s: its rows do not name the units of its chain", static_cast<int>(name.size()), name.data());
    session.registerWindow(entryDialogForm(name, caption, layout),
                           [target](Session& session, std::shared_ptr<const FormDef> table) {
                               auto* w = new ChildWindow(session, std::move(table));
                               // The target is copied into the handler since callers pass a
                               // temporary. Its rows and names are views and must refer to lasting
                               // storage, such as a static table.
                               FormView<EntryDialogControls>(*w).onClick(EntryDialogControls::ok, [w, target] {
                                   // The table is filled before closing because fillTable reads
                                   // the text and options from this dialog. The dialog closes even
                                   // when no option was selected.
                                   fillTable(*w, target);
                                   w->closeWindow();
                               });
                               return w;
                           });
}

}  // namespace calcora
