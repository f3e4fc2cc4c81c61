// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every conversion table and its value-entry dialog share, tried on each pair.
#include <QMdiSubWindow>

#include <variant>

#include "conversion_tables.h"
#include "conversions/core/unittables.h"
#include "conversions/tables.h"
#include "support/registry.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// A table's value-entry dialog.
struct Pair {
    // Also the key that find() and open() take. Two pairs may name the same table: "different" has
    // one dialog for each of its halves.
    const char* table;
    const char* button;                  // the table's "Enter Value...."
    // A function and not a span, so that building kRoles calls nothing; the rows are fetched when
    // a test asks for them.
    std::span<const UnitRow> (*rows)();  // the dialog's rows, in the order its options are tested
    // Null in kRoles itself and filled in by dialogs(), so a Pair got through pairOf() has no name
    // here.
    const char* dialog = nullptr;        // the dialog's form, its entry's name
    // The options in the order they are tested, and the unit value labels they write.
    std::vector<std::string> options() const {
        // A new vector comes back on each call. A c_str() taken from it, as in
        // options()[2].c_str(), lasts to the end of the full expression: long enough for a call to
        // fill() or choose(), not to be kept in a variable.
        std::vector<std::string> out;
        for (const UnitRow& r : rows()) out.push_back(r.option.str());
        return out;
    }
    std::vector<std::string> values() const {
        // Runs parallel to options(): the same index in both is the same unit, because both walk
        // rows() from its start.
        std::vector<std::string> out;
        for (const UnitRow& r : rows()) out.push_back(r.valueLabel.str());
        return out;
    }
};

// A conversion table (its caption and outer size are checked with every window's opening).
struct Table {};

// What each registered window is to these rules: a conversion table, a table's value-entry
// dialog, or neither (a window with rules of its own).
using Role = std::variant<std::monostate, Table, Pair>;

// An empty {} makes the first alternative, std::monostate, so such a window is passed over by both
// dialogs() and tables(). The keys must stay put while tests run, because dialogs() hands out
// pointers to their text.
const ByForm<Role> kRoles = {
    {"Main", {}},
    {"Conv1", {}},
    {"Formum", {}},
    {"Per", {}},
    {"Util", {}},
    {"Linear", Table{}},
    {"Linear1", Pair{"Linear", "Command3", linearRows}},
    {"Weight", Table{}},
    {"Weight1", Pair{"Weight", "Command3", weightRows}},
    {"Temp", {}},  // a pair window of its own, not a table
    {"Temp1", {}},
    {"different", Table{}},
    {"different1", Pair{"different", "Command3", linearRows}},
    {"different2", Pair{"different", "Command2", cubicRows}},
    {"Liquid", Table{}},
    {"Liquid1", Pair{"Liquid", "Command3", liquidRows}},
    {"Tim", Table{}},
    {"Tim1", Pair{"Tim", "Command3", timeRows}},
    {"Area", {}},
    {"Perimeter", {}},
    {"Volume", {}},
    {"Price", {}},
    {"Circl", {}},
    {"SciForm", {}},
    {"Sine", {}},
};

// The name must be a key here and its role a Pair: the result of find() is used without a check
// against end(), and std::get throws std::bad_variant_access for another role.
const Pair& pairOf(std::string_view dialog) { return std::get<Pair>(kRoles.find(dialog)->second); }

class TableDialogs : public ConversionUiTest {
protected:
    // Every registered value-entry dialog, with its table, in the order of registration.
    std::vector<Pair> dialogs() {
        std::vector<Pair> out;
        for (const auto& [form, role] : registered(session, kRoles, "the table of conversion windows"))
            if (const Pair* p = std::get_if<Pair>(role)) {
                // A copy, so that the dialog's name can be set on it while kRoles stays constant.
                out.push_back(*p);
                // The name is pointed to in the key held by kRoles, which lasts as long as the
                // program, and not in the loop's own form, which need not outlive the loop.
                out.back().dialog = kRoles.find(form)->first.c_str();
            }
        return out;
    }
    // Every registered conversion table.
    std::vector<std::string> tables() {
        std::vector<std::string> out;
        for (const auto& [form, role] : registered(session, kRoles, "the table of conversion windows"))
            if (std::holds_alternative<Table>(*role)) out.push_back(form);
        return out;
    }
    bool anyChecked(ChildWindow* d, const Pair& p) {
        for (const std::string& o : p.options())
            if (d->option(o)->isChecked()) return true;
        return false;
    }
};

// Each dialog is opened twice with a cancelled entry between, so that the second opening would
// show any value or unit carried over from the first.
TEST_F(TableDialogs, EachOpeningStartsFresh) {
    for (const Pair& p : dialogs()) {
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        ASSERT_NE(d, nullptr) << p.dialog;
        EXPECT_EQ(d->subWindow()->y(), 0) << p.dialog;
        EXPECT_EQ(d->textBox("Text1")->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), d->textBox("Text1")) << p.dialog;
        EXPECT_FALSE(anyChecked(d, p)) << p.dialog;
        EXPECT_TRUE(d->action("mArrange"));
        EXPECT_FALSE(d->action("mSaveAs")) << "a dialog has no File menu";

        type(d->textBox("Text1"), "5");
        // Together with the typed 5 this leaves something to forget; without it the checks after
        // the second opening would pass on a dialog that keeps its state.
        choose(d->option(p.options().back()));
        click(d->button("Command1"));
        EXPECT_EQ(find(p.dialog), nullptr) << "Cancel closes " << p.dialog;

        d = openDialog(p.table, p.button, p.dialog);
        EXPECT_EQ(d->textBox("Text1")->text(), "") << p.dialog;
        EXPECT_FALSE(anyChecked(d, p)) << p.dialog;
        d->closeWindow();
        // The table goes too, so the next pair starts with neither window open, even when it
        // shares this table.
        find(p.table)->closeWindow();
        QApplication::processEvents();
    }
}

// Pressing the table's button a second time must bring back the same window with its half-made
// entry, not a second or a cleared one.
TEST_F(TableDialogs, EnterValueOnAnOpenDialogChangesNothing) {
    for (const Pair& p : dialogs()) {
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        type(d->textBox("Text1"), "5");
        choose(d->option(p.options()[1].c_str()));
        // The table is put in front first; otherwise the dialog could be the active window already
        // and the check that it comes to the front would prove nothing.
        find(p.table)->subWindow()->mdiArea()->setActiveSubWindow(find(p.table)->subWindow());
        EXPECT_EQ(openDialog(p.table, p.button, p.dialog), d) << p.dialog;
        EXPECT_EQ(frame->area()->activeSubWindow(), d->subWindow()) << p.dialog << " comes to the front";
        EXPECT_EQ(d->textBox("Text1")->text(), "5");
        EXPECT_TRUE(d->option(p.options()[1].c_str())->isChecked()) << p.dialog;
        d->closeWindow();
        find(p.table)->closeWindow();
        QApplication::processEvents();
    }
}

// Qt makes radio buttons exclude one another only among children of one parent, unless a button
// group joins them. With a group for each box, the first and last options would both stay checked.
TEST_F(TableDialogs, OptionsFormOneGroupAcrossBothBoxes) {
    for (const Pair& p : dialogs()) {
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        choose(d->option(p.options().front()));
        choose(d->option(p.options().back()));
        EXPECT_FALSE(d->option(p.options().front())->isChecked()) << p.dialog;
        EXPECT_TRUE(d->option(p.options().back())->isChecked()) << p.dialog;
        d->closeWindow();
        find(p.table)->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(TableDialogs, OkWithoutAUnitClosesAndChangesNothing) {
    for (const Pair& p : dialogs()) {
        // A real result to lose: 2 in the third unit. An empty table could not show whether the
        // later OK had left it alone.
        ChildWindow* t = fill(p.table, p.button, p.dialog, "2", p.options()[2].c_str());
        EXPECT_EQ(frame->area()->activeSubWindow(), t->subWindow()) << "OK returns to the table from " << p.dialog;
        const QStringList before = captions(t, p.values());
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        // The null option makes enter() skip the choice and go from typing straight to OK. The 7
        // differs from the earlier 2, so a conversion made by mistake would alter the labels.
        enter(d, "7", nullptr);
        EXPECT_EQ(find(p.dialog), nullptr) << p.dialog;
        EXPECT_EQ(captions(t, p.values()), before) << p.dialog;
        t->closeWindow();
        QApplication::processEvents();
    }
}

// Both ways out are tried on one table, each with a value and unit (9 in the first) unlike those
// behind the result (2 in the third), so an entry that slipped through would show.
TEST_F(TableDialogs, CancelAndEscLeaveAnEarlierResult) {
    for (const Pair& p : dialogs()) {
        ChildWindow* t = fill(p.table, p.button, p.dialog, "2", p.options()[2].c_str());
        const QStringList before = captions(t, p.values());

        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        type(d->textBox("Text1"), "9");
        choose(d->option(p.options()[0].c_str()));
        click(d->button("Command1"));
        EXPECT_EQ(find(p.dialog), nullptr) << p.dialog;
        EXPECT_EQ(frame->area()->activeSubWindow(), t->subWindow()) << "back to the table from " << p.dialog;

        d = openDialog(p.table, p.button, p.dialog);
        type(d->textBox("Text1"), "9");
        choose(d->option(p.options()[0].c_str()));
        // The key is sent to an option and not to the dialog, so Esc has to work while the focus
        // is on a control inside it.
        key(d->option(p.options()[0].c_str()), Qt::Key_Escape);
        EXPECT_EQ(find(p.dialog), nullptr) << "Esc closes " << p.dialog;
        EXPECT_EQ(captions(t, p.values()), before) << p.dialog;

        // The table window itself has no cancel button.
        key(t->label(p.values()[0]), Qt::Key_Escape);
        EXPECT_EQ(find(p.table), t) << p.table;
        t->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(TableDialogs, OkOpensAClosedTableAgainAndFillsIt) {
    for (const Pair& p : dialogs()) {
        ChildWindow* t = fill(p.table, p.button, p.dialog, "1", p.options()[0].c_str());
        // The dialog has to be open before the table closes: openDialog() would open a missing
        // table itself, and OK would then have nothing to reopen.
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        t->closeWindow();
        QApplication::processEvents();
        ASSERT_EQ(find(p.table), nullptr);

        enter(d, "1", p.options()[2].c_str());
        // The old pointer belongs to the closed window, so the table is looked up afresh.
        t = find(p.table);
        ASSERT_NE(t, nullptr) << p.table;
        EXPECT_EQ(t->subWindow()->y(), 0) << "opened with its placement";
        for (const std::string& v : p.values()) EXPECT_FALSE(t->label(v)->text().isEmpty()) << p.dialog << " " << v;
        EXPECT_EQ(find(p.dialog), nullptr);
        t->closeWindow();
        QApplication::processEvents();
    }
}

// The counterpart of the test above: the dialog outlives its table here too, but with no unit
// chosen OK must close it without bringing the table back.
TEST_F(TableDialogs, NoUnitAfterTheTableClosedOpensNothing) {
    ChildWindow* d = openDialog("Linear", "Command3", "Linear1");
    find("Linear")->closeWindow();
    QApplication::processEvents();
    enter(d, "1", nullptr);
    EXPECT_EQ(find("Linear"), nullptr);
    EXPECT_EQ(find("Linear1"), nullptr);
}

TEST_F(TableDialogs, NumbersBeyondADoubleShowOverflow) {
    for (const Pair& p : dialogs()) {
        // The first two lie beyond the largest double, about 1.8E308, the second with D as its
        // exponent letter and a minus sign that the shown word does not keep. The third still
        // fits, so it may overflow only by conversion. It must stay last, for the checks after the
        // loops.
        for (const char* typed : {"1E400", "-1D999", "1E308"}) {
            // The last unit first, then the first unit: the table is left holding 1E308 in its
            // first unit, which the checks after the loops read. The list copies both strings, so
            // they outlive the vectors they came from.
            for (const std::string& option : {p.options().back(), p.options().front()}) {
                ChildWindow* t = fill(p.table, p.button, p.dialog, typed, option.c_str());
                ASSERT_NE(t, nullptr);
                for (const std::string& v : p.values()) {
                    const QString shown = t->label(v)->text();
                    EXPECT_FALSE(shown.isEmpty()) << p.dialog << " " << typed << " " << v;
                    // For 1E308 some labels hold a number and others may not, depending on the
                    // unit, so here it is enough that none is empty.
                    if (QString(typed) != "1E308") {
                        EXPECT_EQ(shown, "Overflow") << p.dialog << " " << typed << " " << v;
                    }
                }
            }
        }
        // A double near the largest, given in the largest unit, overflows in the smaller units only.
        ChildWindow* t = find(p.table);
        EXPECT_EQ(t->label(p.values().front())->text(), "1E+308") << p.dialog;
        // In square measure, for example, one of the first unit is about 3.08E13 of the last
        // (2589988128311.46 / 0.0840159630329763), so 1E308 would become about 3.08E321.
        EXPECT_EQ(t->label(p.values().back())->text(), "Overflow") << p.dialog;
        t->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(TableDialogs, TwoDimensionDialogsMayBeOpenAtOnceAndFillTheirOwnHalf) {
    // Only the value labels are wanted from these two; their dialog field is null, so the forms
    // are named outright below.
    const Pair& square = pairOf("different1");
    const Pair& cubic = pairOf("different2");
    ChildWindow* d1 = openDialog("different", "Command3", "different1");
    ChildWindow* d2 = openDialog("different", "Command2", "different2");
    ASSERT_NE(d1, nullptr);
    ASSERT_NE(d2, nullptr);
    EXPECT_NE(d1, d2);
    ChildWindow* t = find("different");

    // The dialog opened last is used first, while the other waits, so the square labels can be
    // seen to stay empty after a cubic result.
    enter(d2, "1", "Option8");
    EXPECT_EQ(find("different1"), d1) << "the square dialog stays open";
    EXPECT_EQ(t->label("Label46")->text(), "1");
    for (const std::string& v : square.values()) EXPECT_EQ(t->label(v)->text(), "") << v;

    enter(d1, "1", "Option8");
    // Each square figure is a ratio of lengths squared, and the cubic one in the same place is
    // that ratio cubed: 8 gives 64 and 512, 320 gives 102400 and 32768000.
    EXPECT_EQ(captions(t, square.values()),
              asList({"0.0840159630329763", "0.756143667296786", "1", "64", "102400", "774400", "3097600", "27878400",
                      "250905600", "4014489600", "2.58998812831146", "258.998812831146", "25899.8812831146",
                      "2589988.12831146", "258998812.831146", "25899881283.1146", "2589988128311.46"}));
    // Read after the square result was written, to show that the cubic half kept its own. Figures
    // have at most 15 significant digits, and those with 16 digits before the point, as
    // 4.16818186883365E+15, take an exponent.
    EXPECT_EQ(captions(t, cubic.values()),
              asList({"0.0243524530530366", "0.657516232431988", "1", "512", "32768000", "681472000", "5451776000",
                      "147197952000", "3974344704000", "254358061056000", "4.16818186883365", "4168.18186883365",
                      "4168181.86883365", "4168181868.83365", "4168181868833.65", "4.16818186883365E+15",
                      "4.16818186883365E+18"}));
}

}  // namespace

namespace {

TEST_F(TableDialogs, TablesOpenEmptyAtTheTopWithTheirMenus) {
    for (const std::string& form : tables()) {
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr) << form;
        EXPECT_EQ(w->subWindow()->y(), 0) << form;
        for (const char* a : {"mSaveAs", "mPrint", "mClose", "mArrange"}) EXPECT_TRUE(w->action(a)) << form << a;
        w->action("mClose")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(find(form), nullptr) << "File > Close closes " << form;
    }
    // A table's role does not list its value labels; only its dialogs' rows do. So emptiness is
    // checked through the pairs, and a table with two dialogs is opened once for each half.
    for (const Pair& p : dialogs()) {
        ChildWindow* w = open(p.table);
        for (const std::string& v : p.values()) EXPECT_EQ(w->label(v)->text(), "") << p.table << " " << v;
        w->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace

namespace {

// Linear Measure's rows with League and Knot changed round.
std::span<const UnitRow> swappedLinearRows() {
    // Static because a span owns nothing: the rows must still exist after the return, for as long
    // as a caller holds them.
    static const std::vector<UnitRow> rows = [] {
        std::vector<UnitRow> r(linearRows().begin(), linearRows().end());
        // The units and their number stay the same, so only a comparison that minds the order can
        // tell these rows from the right ones.
        std::swap(r[0], r[1]);
        return r;
    }();
    return rows;
}
// All but one of the 17 rows, the number of square figures expected above. first() needs at least
// as many rows as it is asked for.
std::span<const UnitRow> linearRowsButTheLast() { return linearRows().first(16); }

// A dialog whose rows do not name the units of its chain is a programming error: it ends
// the program with the dialog's name, as an unknown control name does.
TEST_F(TableDialogs, ADialogIsBuiltOnlyWhenItsRowsNameTheUnitsOfItsChain) {
    struct Case {
        const char* form;
        const UnitTable& (*table)();
        std::span<const UnitRow> (*rows)();
        bool built;
    };
    const std::vector<Pair> own = dialogs();  // before the cases add dialogs of their own
    // Two matching pairs, then the ways to fail: rows of another chain, the right rows in another
    // order, and one row too few.
    const Case cases[] = {
        {"CheckedLinear", linearMeasure, linearRows, true},
        {"CheckedCubic", cubicMeasure, cubicRows, true},
        {"LinearRowsOnWeight", weight, linearRows, false},
        {"WeightRowsOnLinear", linearMeasure, weightRows, false},
        {"SwappedRows", linearMeasure, swappedLinearRows, false},
        {"OneRowShort", linearMeasure, linearRowsButTheLast, false},
        {"TimeRowsOnVolume", liquidVolume, timeRows, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsMatchUnits(c.rows(), c.table()), c.built) << c.form;
        // Kept as a lambda so that the same registration can run in the death test's child process
        // or in this one. The layout and the table's name are the same for each case; only the
        // chain and the rows differ.
        const auto add = [&] {
            registerEntryDialog(session, c.form, "Check", lengthDialogLayout(linearRows()),
                                {"Linear", c.table, c.rows()});
        };
        if (!c.built) {
            // The statement runs in a child process, so the program's end there leaves this
            // session as it was. The message must name the form, which tells a failed check from
            // some other crash.
            EXPECT_DEATH(add(), std::string(c.form) + ": its rows do not name the units of its chain") << c.form;
            EXPECT_EQ(open(c.form), nullptr) << c.form;  // the death was the child's: here it was never added
            continue;
        }
        add();
        ChildWindow* d = open(c.form);
        EXPECT_NE(d, nullptr) << c.form;
        // EXPECT_NE lets the test go on after a failure, so a null window has to be passed over
        // here.
        if (d) d->closeWindow();
        QApplication::processEvents();
    }
    // Every table's own rows name its units.
    for (const Pair& p : own) {
        // Run after the cases, with the two accepted dialogs registered beside the program's own.
        ChildWindow* d = openDialog(p.table, p.button, p.dialog);
        EXPECT_NE(d, nullptr) << p.dialog;
    }
}

}  // namespace
