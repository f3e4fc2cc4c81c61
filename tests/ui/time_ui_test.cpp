// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time and its dialog driven through their controls: rows, tab order and export (its print: print_look_ui_test.cpp).
#include "conversion_tables.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Drives the time units table through its windows: the dialog Tim1 takes a number and a unit, and
// the figures are read from the labels of Tim or from a saved file. The cases convert from a unit
// to longer and shorter ones, walk the keyboard order and export before and after a fill. The
// figures rest on a year of 365.2425 days.
class TimeTableTest : public ConversionUiTest {};

// Longest unit first, since the captions are compared by position.
const std::vector<std::string> kValues = {"Label16", "Label29", "Label28", "Label27", "Label25",
                                          "Label24", "Label23", "Label22", "Label21", "Label20"};

// 365.2425 days / 7 = 52.1775 weeks, and * 24 = 8765.82 hours.
TEST_F(TimeTableTest, YearFillsEveryRow) {
    ChildWindow* t = fill("Tim", "Command3", "Tim1", "1", "Option7");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), " Time");
    EXPECT_EQ(captions(t, kValues),
              asList({"0.001", "0.01", "0.1", "1", "12", "52.1775", "365.2425", "8765.82", "525949.2", "31556952"}));
}

// 1/60, 1/3600 and 1/86400, each to 15 significant digits.
TEST_F(TimeTableTest, SecondWalksUpFarthestFirst) {
    ChildWindow* t = fill("Tim", "Command3", "Tim1", "1", "Option12");
    EXPECT_EQ(t->label("Label21")->text(), "0.0166666666666667");
    EXPECT_EQ(t->label("Label22")->text(), "0.000277777777777778");
    EXPECT_EQ(t->label("Label23")->text(), "1.15740740740741E-05");
}

TEST_F(TimeTableTest, DialogTabsInItsOwnOrder) {
    ChildWindow* d = openDialog("Tim", "Command3", "Tim1");
    QWidget* w = d->textBox("Text1");
    QStringList order;
    for (int i = 0; i < 13; ++i) {
        order << w->objectName();
        // The focus chain also holds widgets that take no focus, so they are skipped.
        w = w->nextInFocusChain();
        while (w && w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, QStringList({"Text1", "Command1", "Option13", "Option12", "Option9", "Option8", "Option7",
                                  "Option5", "Option4", "Option3", "Option2", "Option1", "Command2"}));
}

TEST_F(TimeTableTest, ExportsTenLinesWithoutHeadings) {
    ChildWindow* t = open("Tim");
    EXPECT_EQ(saveAs(t, "empty.txt"), lines({"Millenium:  ", "Century:  ", "Decade:  ", "Year:  ", "Month:  ",
                                             "Week:  ", "Day:  ", "Hour:  ", "Minute:  ", "Second:  "}));
    // t was opened before this fill, so the dialog must fill that same window.
    fill("Tim", "Command3", "Tim1", "1", "Option9");
    EXPECT_EQ(saveAs(t, "filled.txt"),
              lines({"Millenium:  0.1", "Century:  1", "Decade:  10", "Year:  100", "Month:  1200", "Week:  5217.75",
                     "Day:  36524.25", "Hour:  876582", "Minute:  52594920", "Second:  3155695200"}));
}

}  // namespace
