// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compact formula windows' layout, derived from their number of buttons: the
// twips each window stands at, and how the layout grows with a further row of buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "formulas/compact.h"
#include "formulas/core/volume.h"
#include "support/fixture.h"
#include "support/registry.h"

namespace calcora::testing {
namespace {

// Compares window definitions with expected positions in twips, both for the registered compact
// windows and for made-up ones with other numbers of buttons. Each expectation is a CompactCase
// holding one Rect per button and one for Close; expectLayout looks the controls up by name and
// also measures the drawn frame lines. Real windows are opened through the session, while the
// probes go straight through compactForm and need no window.
struct Rect {
    std::string name;
    int left, top, width, height;
    Flag flags = Flag::None;
};

// The expected layout of one window. The formula frame's top is the same 120 in each case and so
// is not stored; only its bottom and both edges of the answer frame vary.
struct CompactCase {
    const char* form;
    int height;
    std::vector<Rect> buttons;  // in table order
    int formulasBottom, answerTop, answerBottom;
    int panelRows;
    Rect close;
};

// Returns a reference into the definition, so it must not outlive it. A missing name throws, which
// fails the test instead of reading past the end of the controls.
const ControlDef& controlIn(const FormDef& def, std::string_view name) {
    auto it = std::ranges::find(def.controls, name, &ControlDef::name);
    if (it == def.controls.end()) throw std::out_of_range(std::string(name));
    return *it;
}

void expectRect(const FormDef& def, const Rect& r) {
    SCOPED_TRACE(r.name);
    const ControlDef& c = controlIn(def, r.name);
    EXPECT_EQ(c.left, r.left);
    EXPECT_EQ(c.top, r.top);
    EXPECT_EQ(c.width, r.width);
    EXPECT_EQ(c.height, r.height);
    // The whole flag set is compared, so an unexpected extra flag fails just as a missing one
    // does.
    EXPECT_EQ(unsigned(c.flags), unsigned(r.flags));
}

// The lowest and highest y of lines `from` to `to` (1-based, in drawing order).
std::pair<int, int> spanOfLines(const FormDef& def, size_t from, size_t to) {
    // Starting from the opposite extremes lets the first line set both bounds, whichever of its
    // ends is higher.
    int low = INT32_MAX, high = INT32_MIN;
    // Both bounds are inclusive: 6 to 10 visits indexes 5 to 9.
    for (size_t k = from - 1; k < to; ++k) {
        const LineDef& l = def.lines.at(k);
        low = std::min({low, l.y1, l.y2});
        high = std::max({high, l.y1, l.y2});
    }
    return {low, high};
}

// Counts how many of three row labels the definition has. Each adds one at most, so Volume gives 3
// and Sine 2.
int panelRowsOf(const FormDef& def) {
    int rows = 0;
    for (const char* name : {"Label12", "Label15", "Label14"})
        rows += std::ranges::count(def.controls, std::string(name), &ControlDef::name) > 0;
    return rows;
}

void expectLayout(const FormDef& def, const CompactCase& c) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(def.width, 3990);
    EXPECT_EQ(def.height, c.height);
    // The names are gathered in definition order and compared as a list, so a missing, added or
    // reordered button fails. Command7 is left out because it is checked on its own as the Close
    // button.
    std::vector<std::string> buttons;
    for (const ControlDef& d : def.controls)
        if (d.kind == Kind::Button && d.name != "Command7") buttons.push_back(d.name);
    std::vector<std::string> expected;
    for (const Rect& r : c.buttons) expected.push_back(r.name);
    EXPECT_EQ(buttons, expected);
    for (const Rect& r : c.buttons) expectRect(def, r);
    // Stops here on a wrong line count, because the two spans below split the lines into the first
    // five for the formula frame and the last five for the answer frame.
    ASSERT_EQ(def.lines.size(), 10u);
    EXPECT_EQ(spanOfLines(def, 1, 5), std::pair(120, c.formulasBottom));
    EXPECT_EQ(spanOfLines(def, 6, 10), std::pair(c.answerTop, c.answerBottom));
    EXPECT_EQ(panelRowsOf(def), c.panelRows);
    expectRect(def, c.close);
}

// Short name that keeps the tables below readable.
const Flag W = Flag::WordWrap;

// clang-format off
const CompactCase kWindows[] = {
    {"Volume", 4245,
     {{"Command1", 360, 240, 1335, 495, W}, {"Command4", 2160, 240, 1335, 495, W},
      {"Command5", 360, 960, 1335, 495, W}, {"Command6", 2160, 960, 1335, 495, W}},
     1560, 1800, 3240, 3, {"Command7", 1320, 3480, 1215, 375}},
    {"Price", 4350,
     {{"Command1", 360, 360, 1095, 375}, {"Command6", 360, 720, 1095, 375}, {"Command5", 360, 1080, 1095, 375},
      {"Command4", 1800, 360, 1095, 375}, {"Command3", 1800, 720, 1095, 375}, {"Command2", 1800, 1080, 1095, 375}},
     1560, 1800, 3360, 3, {"Command7", 1320, 3480, 1215, 375}},
    {"Circl", 4245,
     {{"Command1", 360, 240, 1215, 495, W}, {"Command6", 2280, 240, 1215, 495, W},
      {"Command5", 1200, 960, 1455, 495, W}},
     1560, 1800, 3240, 2, {"Command7", 1320, 3480, 1215, 375, Flag::CancelButton}},
    {"Sine", 4245,
     {{"Command1", 360, 360, 975, 375}, {"Command6", 360, 720, 975, 375}, {"Command5", 360, 1080, 975, 375},
      {"Command4", 1800, 360, 975, 375}, {"Command3", 1800, 720, 975, 375}, {"Command2", 1800, 1080, 975, 375}},
     1560, 1800, 3240, 2, {"Command7", 1320, 3480, 1215, 375}},
};
// clang-format on

// Whether each registered window is a compact formula window, laid out from its number of
// buttons: every one has its twips above.
// clang-format off
const ByForm<bool> kIsCompact = {
    {"Main", false},    {"Conv1", false},   {"Formum", false},     {"Per", false},        {"Util", false},
    {"Linear", false},  {"Linear1", false}, {"Weight", false},     {"Weight1", false},    {"Temp", false},
    {"Temp1", false},   {"different", false}, {"different1", false}, {"different2", false}, {"Liquid", false},
    {"Liquid1", false}, {"Tim", false},     {"Tim1", false},       {"Area", false},       {"Perimeter", false},
    {"Volume", true},   {"Price", true},    {"Circl", true},       {"SciForm", false},    {"Sine", true},
};
// clang-format on

using CompactLayoutTest = UiTest;

TEST_F(CompactLayoutTest, EveryCompactWindowStandsAtItsTwips) {
    for (const auto& [form, compact] : registered(session, kIsCompact, "the table of compact windows")) {
        // The name is searched as a string_view so that the text is compared and not the pointers.
        const auto c = std::ranges::find(kWindows, std::string_view(form), &CompactCase::form);
        // Works both ways: a compact window without an entry fails, and so does an entry for a
        // window marked as not compact. Passing it also guarantees that the iterator dereferenced
        // further down is valid.
        ASSERT_EQ(c != std::end(kWindows), *compact) << form << " has its twips only if it is compact";
        if (!*compact) continue;
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr) << form;
        expectLayout(w->def(), *c);
    }
}

// Buttons of a window that does not exist, to see the layout follow their number.
struct ProbeControls : Controls<ProbeControls> {
    // There is no b7, as Command7 is the name the layout gives its own Close button.
    static constexpr Button b1{"Command1"}, b2{"Command2"}, b3{"Command3"}, b4{"Command4"};
    static constexpr Button b5{"Command5"}, b6{"Command6"}, b8{"Command8"}, b9{"Command9"};
};

// Builds a definition in which only the buttons, the fill order and the columns vary. The default
// columns include a place for a button alone in its row: left 1080, width 1215.
CompactWindowDef probe(std::vector<ProbeControls::Button> buttons, Fill fill,
                       CompactColumns columns = {
                           .width = 975, .rightLeft = 1800, .aloneLeft = 1080, .aloneWidth = 1215}) {
    // The height is the one Volume and Sine stand at; the cases below expect it to grow or shrink
    // with the rows. The records are Volume's, and three panel rows are expected, as there.
    CompactWindowDef def{.name = "Probe",
                         .caption = "Probe",
                         .height = 4245,
                         .columns = columns,
                         .fill = fill,
                         .records = volumeFormulas};
    // Every button gets the same caption and formula, since neither matters to the positions
    // checked.
    for (auto b : buttons) def.buttons.push_back(compactButton(b, "B", VolumeFormula::Cube));
    return def;
}

// Rows are 360 twips apart when filled by columns and 720 when filled by rows, so three of the
// former and two of the latter both end the frame at 1560. That is the unshifted case; for a
// single row filled by rows, 1560 - 720 gives 840. With no place given, a lone button's left is
// midway between the columns: (360 + 1800) / 2 = 1080.
TEST(CompactLayout, RowsFrameAndAllBelowFollowTheNumberOfButtons) {
    using P = ProbeControls;
    // Eight buttons, four rows: the frame and everything under it 360 twips lower.
    expectLayout(compactForm(probe({P::b1, P::b2, P::b3, P::b4, P::b5, P::b6, P::b8, P::b9}, Fill::Columns)),
                 {"eight",
                  4245 + 360,
                  {{"Command1", 360, 360, 975, 375},
                   {"Command2", 360, 720, 975, 375},
                   {"Command3", 360, 1080, 975, 375},
                   {"Command4", 360, 1440, 975, 375},
                   {"Command5", 1800, 360, 975, 375},
                   {"Command6", 1800, 720, 975, 375},
                   {"Command8", 1800, 1080, 975, 375},
                   {"Command9", 1800, 1440, 975, 375}},
                  1920,
                  2160,
                  3600,
                  3,
                  {"Command7", 1320, 3840, 1215, 375}});
    // One button, alone in its one row: everything 720 twips higher.
    expectLayout(compactForm(probe({P::b1}, Fill::Rows)), {"one",
                                                           4245 - 720,
                                                           {{"Command1", 1080, 240, 1215, 495, W}},
                                                           840,
                                                           1080,
                                                           2520,
                                                           3,
                                                           {"Command7", 1320, 2760, 1215, 375}});
    // Three buttons row by row with no place given for the third: it takes the columns' width
    // in the middle between them, not a width of nothing.
    expectLayout(compactForm(probe({P::b1, P::b2, P::b3}, Fill::Rows, {.width = 975, .rightLeft = 1800})),
                 {"three",
                  4245,
                  {{"Command1", 360, 240, 975, 495, W},
                   {"Command2", 1800, 240, 975, 495, W},
                   {"Command3", 1080, 960, 975, 495, W}},
                  1560,
                  1800,
                  3240,
                  3,
                  {"Command7", 1320, 3480, 1215, 375}});
}

}  // namespace
}  // namespace calcora::testing
