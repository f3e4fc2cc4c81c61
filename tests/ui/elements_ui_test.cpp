// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table window and the element card, driven through their widgets.
#include <QAccessible>
#include <QMdiSubWindow>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "elements/core/elements.h"
#include "elements/n.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

// Expected texts come from the core's cardLines, so most tests compare the card with the core's
// own lines. The wording itself is pinned by the tests that hold literal strings, such as those
// for Unq and for the corrected values.
QStringList linesOf(int atomicNumber) {
    QStringList out;
    for (const std::string& l : cardLines(atomicNumber)) out << QString::fromStdString(l);
    return out;
}

// The first of `printed` that the card can show: those that start above its bottom edge.
QStringList shownOn(ElementCard* card, const QStringList& printed) {
    const int step = QFontMetrics(card->font()).height();
    // Rounds up, so a line cut by the bottom edge still counts. With a step of 16, a height of 96
    // gives 6 lines, while 97 gives 7 because the seventh starts at 96. If fewer lines were
    // printed, mid() returns those there are.
    return printed.mid(0, (card->height() + step - 1) / step);
}

// The atomic number of the record with this symbol, 0 if there is none.
int numberOf(const QString& symbol) {
    const Element* e = elementBySymbol(symbol.toStdString());
    return e ? atomicNumberOf(*e) : 0;
}

// An element button and the grid cell it stands in: row r at top 360 x r, column c at left
// 360 + 480 x c twips.
struct GridButton {
    int row, column;
    QPushButton* button;
};

// The window's element buttons (all but Close) by row, then column.
std::vector<GridButton> elementButtons(ChildWindow* w) {
    std::vector<GridButton> cells;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName() == "Command80") continue;
        // The division truncates, so a button shifted right or down by less than a cell still
        // lands in the same cell. The exact position is therefore checked separately, against the
        // geometry computed from row and column.
        cells.push_back({b->y() / px(360), (b->x() - px(360)) / px(480), b});
    }
    std::sort(cells.begin(), cells.end(), [](const GridButton& a, const GridButton& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    return cells;
}

// What a screen reader is told the card says.
QString spoken(QWidget* card) {
    // Qt's accessibility cache owns the interface, so it must not be deleted here.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    return a ? a->text(QAccessible::Description) : QString();
}

// Dark pixels of the card's surface above its Close button: what it has printed.
int inkAboveClose(ElementCard* card) {
    // grab() also renders a widget that is hidden, which lets a test take the blank card's ink
    // count before the first click shows it.
    const QImage image = card->grab().toImage();
    const int bottom = card->button("Command1")->geometry().top();
    int ink = 0;
    for (int y = 0; y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

// Fixture for the table window and its card. The card is a window of its own, so tests fetch it
// with loadedCard(session) and must fetch it again after anything that replaces or unloads it.
class PeriodicTable : public UiTest {
protected:
    ChildWindow* table() { return open("Per"); }
    // Finds the button by its caption, since button numbers do not follow the elements. A missing
    // symbol records a failure but does not stop the test, so the calling test runs on without a
    // click.
    void clickElement(ChildWindow* w, const char* symbol) {
        for (const GridButton& cell : elementButtons(w))
            if (cell.button->text() == symbol) {
                click(cell.button);
                return;
            }
        ADD_FAILURE() << "no button " << symbol;
    }
    // Checks the place, colours and Close button of a card that nobody has moved. It holds for a
    // hidden card as well as a shown one, so tests call it both before and after the first element
    // is printed.
    static void expectFreshCardPlace(ElementCard* card) {
        EXPECT_TRUE(card->isWindow());
        // Having no parent widget keeps the card outside the table's lifetime: closing the table
        // must not take the card with it.
        EXPECT_EQ(card->parentWidget(), nullptr);
        EXPECT_EQ(card->objectName(), "n");
        EXPECT_EQ(card->windowTitle(), "Table of the Elements");
        // This is the outer frame, title bar included, whereas the Close button below is placed
        // relative to the card's inner area.
        EXPECT_EQ(card->frameGeometry(), QRect(px(1095), px(1485), px(4200), px(4425)));
        EXPECT_EQ(card->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(card->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(card->button("Command1")->text(), "Close");
        EXPECT_EQ(card->button("Command1")->geometry(), QRect(px(1320), px(3360), px(1575), px(495)));
    }
};

TEST_F(PeriodicTable, MainMenuOpensTheTableMaximisedWithItsRestoredSize) {
    click(find("Main")->button("Command4"));
    ChildWindow* w = find("Per");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Table of the Elements");
    QMdiSubWindow* sub = w->subWindow();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(frame->area()->activeSubWindow(), sub);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // A maximised subwindow reports the maximised size, so it has to be restored before its own
    // size can be read.
    sub->showNormal();
    EXPECT_EQ(sub->size(), QSize(px(9720), px(7320)));

    ASSERT_EQ(w->menus().size(), 1);
    EXPECT_EQ(w->menus()[0]->objectName(), "mWindow");
    EXPECT_EQ(w->menus()[0]->title(), "&Window");
    EXPECT_NE(w->action("mArrange"), nullptr);
    EXPECT_EQ(w->action("mSaveAs"), nullptr);
    EXPECT_EQ(w->action("mPrint"), nullptr);
    EXPECT_EQ(w->action("mClose"), nullptr);

    // Escape on an element button must leave the table open; the same window has to be found
    // afterwards.
    key(w->button("Command1"), Qt::Key_Escape);
    EXPECT_EQ(find("Per"), w);
}

// Watches the card being built while the table loads, and notes the table's mouse pointer then.
class PointerWhileCardLoads : public QObject {
public:
    explicit PointerWhileCardLoads(const Session& session) : session_(session) {}
    // One entry for each child added to the card while the table window could be found.
    std::vector<Qt::CursorShape> seen;

protected:
    // Installed on the application, the filter sees the events of its objects. ChildAdded goes to
    // the parent, so a watched object named "n" is the card receiving one of its widgets.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && watched->objectName() == "n")
            if (ChildWindow* per = session_.findWindow("Per")) seen.push_back(per->cursor().shape());
        // Returning false passes the event on, so watching does not alter the loading.
        return false;
    }

private:
    const Session& session_;
};

TEST_F(PeriodicTable, HourglassShowsWhileTheTableLoadsTheCard) {
    PointerWhileCardLoads watch(session);
    qApp->installEventFilter(&watch);
    ChildWindow* w = table();
    qApp->removeEventFilter(&watch);
    // Without this check the loop below would pass with nothing observed, for instance if the card
    // had been loaded before the filter was installed.
    ASSERT_FALSE(watch.seen.empty());
    for (Qt::CursorShape shape : watch.seen) EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PeriodicTable, EveryButtonSitsInItsGridCellWithItsSymbol) {
    ChildWindow* w = table();
    const std::vector<GridButton> cells = elementButtons(w);
    std::set<int> numbers;
    std::set<std::pair<int, int>> taken;
    for (const GridButton& cell : cells) {
        const QString name = cell.button->objectName();
        SCOPED_TRACE(name.toStdString());
        // Buttons are 495 x 375 twips on a 480 x 360 pitch, so neighbours overlap by 15. Column 1
        // runs from 840 to 1335, while column 2 starts at 1320.
        EXPECT_EQ(cell.button->geometry(), QRect(px(360 + 480 * cell.column), px(360 * cell.row), px(495), px(375)));
        EXPECT_TRUE(taken.insert({cell.row, cell.column}).second) << "two buttons in one cell";
        // Command1 to Command110 but Command80, each once.
        ASSERT_TRUE(name.startsWith("Command"));
        const int n = name.mid(7).toInt();
        // toInt() gives 0 for text that is not a number, and rebuilding the name also rejects
        // spellings such as "Command07", which would parse as 7.
        EXPECT_EQ(name, QString("Command%1").arg(n));
        EXPECT_TRUE(n >= 1 && n <= 110 && n != 80);
        EXPECT_TRUE(numbers.insert(n).second);
        // Captioned with the symbol of an element record.
        ASSERT_NE(numberOf(cell.button->text()), 0) << cell.button->text().toStdString();
        EXPECT_EQ(element(numberOf(cell.button->text())).symbol, cell.button->text().toStdString());
    }
    // 110 command buttons less Close leave 109 for the elements. Together with the unique numbers
    // from 1 to 110 without 80, this proves that none is missing.
    EXPECT_EQ(cells.size(), 109u);
    EXPECT_EQ(w->findChildren<QPushButton*>().size(), 110);
    EXPECT_EQ(w->findChild<QPushButton*>("Command80")->text(), "Close");
    EXPECT_EQ(w->findChild<QPushButton*>("Command80")->geometry(), QRect(px(3960), px(5760), px(1215), px(615)));
    EXPECT_EQ(w->findChild<QPushButton*>("Command0"), nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("Command111"), nullptr);

    // The numbers follow no order of the elements: a few of them, at the corners of the blocks.
    const struct {
        const char* name;
        const char* symbol;
    } numbered[] = {{"Command1", "H"},    {"Command38", "He"}, {"Command7", "K"},   {"Command6", "Ca"},
                    {"Command28", "Unq"}, {"Command96", "La"}, {"Command107", "Lr"}};
    for (const auto& b : numbered) EXPECT_EQ(w->button(b.name)->text(), b.symbol) << b.name;
}

// Read row by row, each row from the left, with the lanthanides read at the empty cell of
// column 2 in row 5 and the actinides at that of row 6, the buttons give the elements in
// the order of their atomic numbers.
TEST_F(PeriodicTable, TheGridReadsAsThePeriodicTable) {
    ChildWindow* w = table();
    std::map<std::pair<int, int>, QString> symbolAt;
    for (const GridButton& cell : elementButtons(w)) symbolAt[{cell.row, cell.column}] = cell.button->text();
    std::vector<int> read;
    // Appends the atomic numbers of one row from left to right, skipping empty cells.
    auto readRow = [&](int row) {
        for (int c = 0; c < 18; ++c)
            if (auto it = symbolAt.find({row, c}); it != symbolAt.end()) read.push_back(numberOf(it->second));
    };
    for (int r = 0; r <= 6; ++r)
        for (int c = 0; c < 18; ++c) {
            // The gap in row 5 stands for row 8 and the gap in row 6 for row 9, hence r + 3. The
            // cell must be empty, because this branch does not read a button standing in it.
            if (r >= 5 && c == 2) {
                EXPECT_EQ(symbolAt.count({r, c}), 0u) << "row " << r;
                readRow(r + 3);
            } else if (auto it = symbolAt.find({r, c}); it != symbolAt.end()) {
                read.push_back(numberOf(it->second));
            }
        }
    std::vector<int> atomicNumbers(kElementCount);
    std::iota(atomicNumbers.begin(), atomicNumbers.end(), 1);
    // A single comparison catches a missing, a doubled and a misplaced element, since each of them
    // breaks the run 1, 2, 3 and so on.
    EXPECT_EQ(read, atomicNumbers);
}

TEST_F(PeriodicTable, EveryButtonPrintsTheElementOfItsCaption) {
    ChildWindow* w = table();
    for (const GridButton& cell : elementButtons(w)) {
        const QString name = cell.button->objectName();
        click(cell.button);
        ElementCard* card = loadedCard(session);
        ASSERT_NE(card, nullptr);
        // The expectation is derived from the caption, not from the button's number, so a button
        // wired to another element than it shows fails here.
        const QStringList expected = linesOf(numberOf(cell.button->text()));
        EXPECT_EQ(card->printed(), shownOn(card, expected)) << name.toStdString();
        EXPECT_EQ(expected[1], "Symbol: " + cell.button->text());
        click(card->button("Command1"));  // a fresh card for the next element
        // The replaced card goes by a deferred delete, which waits for the event loop. Sending
        // those events by hand removes it before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A click costs the same however many came before: the card keeps and paints only the lines
// above its bottom edge, while the print position goes on; a screen reader is told the element
// chosen last in full.
TEST_F(PeriodicTable, ThousandsOfClicksKeepOnlyWhatTheCardShows) {
    ChildWindow* w = table();
    QStringList printed;
    for (int i = 0; i < 3000; ++i) {
        // Even rounds print Unq and odd ones Li, so the last round, 2999, leaves Li as the element
        // chosen last.
        const char* symbol = i % 2 ? "Li" : "Unq";
        clickElement(w, symbol);
        printed << linesOf(numberOf(symbol));
    }
    ElementCard* card = loadedCard(session);
    const QStringList shown = shownOn(card, printed);
    // Guards the test itself: the card must show few lines, or the comparison below would not
    // prove that the rest were dropped.
    ASSERT_LT(shown.size(), 30);
    EXPECT_EQ(card->printed(), shown);
    EXPECT_EQ(spoken(card), linesOf(numberOf("Li")).join('\n'));  // printed far below the edge
    // The position counts the lines ever printed, not those kept: 1500 times 15 lines of Unq and
    // 1500 times 11 of Li make 39000.
    EXPECT_EQ(card->printPosition(), printed.size());
}

TEST_F(PeriodicTable, AShrunkCardLosesTheLinesBelowItsNewEdge) {
    ChildWindow* w = table();
    clickElement(w, "H");
    ElementCard* card = loadedCard(session);
    const int step = QFontMetrics(card->font()).height();
    // At exactly three steps high, lines start at 0, 1 and 2 steps. The fourth would start on the
    // edge itself and is dropped.
    card->resize(card->width(), 3 * step);
    QApplication::processEvents();
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3));
    EXPECT_EQ(spoken(card), linesOf(1).join('\n'));  // told in full all the same
    // Growing again must not bring the dropped lines back, since the card no longer keeps them.
    card->resize(card->width(), 20 * step);
    QApplication::processEvents();
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3));
    clickElement(w, "Li");  // the print position stayed below the lost lines
    // The card now has room for 20 lines. H used up 11 positions, so Li starts at the twelfth and
    // 9 of its lines fit. The 8 positions of H's lost lines stay blank and do not appear in
    // printed().
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3) + linesOf(3).mid(0, 9));
}

TEST_F(PeriodicTable, LinesLeadToTheLanthanideAndActinideRows) {
    ChildWindow* w = table();
    ASSERT_EQ(w->lines().size(), 3u);
    // In grid terms, x runs from the left of column 2 (360 + 2 x 480 = 1320) to the left of column
    // 3 (1800). Line1 goes from the top of row 5 to the top of row 8, Line3 from the top of row 6
    // to the top of row 9, and Line2 from the bottom of row 6 to the bottom of row 9.
    const LineDef expected[] = {
        {"Line1", 1320, 1800, 1800, 2880}, {"Line2", 1320, 2520, 1800, 3600}, {"Line3", 1320, 2160, 1800, 3240}};
    for (size_t i = 0; i < 3; ++i) {
        const LineDef& l = w->lines()[i];
        EXPECT_EQ(l.name, expected[i].name);
        EXPECT_EQ(QLine(l.x1, l.y1, l.x2, l.y2), QLine(expected[i].x1, expected[i].y1, expected[i].x2, expected[i].y2));
        EXPECT_EQ(w->lineColor(l.name), QColor(Qt::black));
    }
}

TEST_F(PeriodicTable, TabOrderFollowsTheButtonNumbers) {
    ChildWindow* w = table();
    QWidget* at = w->button("Command1");
    for (int n = 2; n <= 110; ++n) {
        // Close is Command80 and has its turn between 79 and 81. A widget of another name in the
        // chain would break the run, and the fatal check stops at the first one out of order.
        at = at->nextInFocusChain();
        ASSERT_EQ(at->objectName(), QString("Command%1").arg(n));
    }
}

TEST_F(PeriodicTable, OpeningLoadsTheCardHiddenAndCloseStopsPrinting) {
    ChildWindow* w = table();
    ElementCard* card = loadedCard(session);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    expectFreshCardPlace(card);
    EXPECT_TRUE(card->printed().isEmpty());
    click(w->button("Command80"));
    EXPECT_EQ(find("Per"), nullptr);
    // Closing the table neither unloads nor shows the card; the same hidden, blank one stays
    // loaded.
    EXPECT_EQ(loadedCard(session), card);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->printed().isEmpty());
}

TEST_F(PeriodicTable, FirstClickShowsTheCardWithTheElementAtItsTop) {
    ChildWindow* w = table();
    ElementCard* card = loadedCard(session);
    // The baseline: a blank card has no dark pixels above Close, so ink found after the click must
    // be the printed text.
    EXPECT_EQ(inkAboveClose(card), 0);
    clickElement(w, "H");
    // The click has to use the card loaded with the table, not build another.
    ASSERT_EQ(loadedCard(session), card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(1));
    EXPECT_EQ(spoken(card), linesOf(1).join('\n'));
    EXPECT_EQ(spoken(card).section('\n', 0, 0), "Element Name: Hydrogen");
    EXPECT_GT(inkAboveClose(card), 0);
    expectFreshCardPlace(card);
    // The table itself does not change.
    EXPECT_TRUE(w->subWindow()->isMaximized());
    // The two subwindows are the main menu and the table; the card must not have joined them in
    // the area.
    EXPECT_EQ(frame->area()->subWindowList().size(), 2);
}

TEST_F(PeriodicTable, NextElementPrintsBelowThePreviousOne) {
    ChildWindow* w = table();
    clickElement(w, "H");
    clickElement(w, "Li");
    ElementCard* card = loadedCard(session);
    // Lines below the bottom edge are not seen: the card neither grows nor scrolls.
    const QStringList shown = shownOn(card, linesOf(1) + linesOf(3));
    EXPECT_EQ(card->printed(), shown);
    // Dropping H's 11 lines leaves the part of Li above the edge, and that part is what gets told.
    // When an element lies wholly below the edge, as after thousands of clicks, it is told in full
    // instead.
    EXPECT_EQ(spoken(card), shown.mid(linesOf(1).size()).join('\n'));  // what shows of Li
    // H and Li take 11 lines each, and the position counts them all, including those that fell
    // below the edge.
    EXPECT_EQ(card->printPosition(), 22);
    EXPECT_EQ(card->frameGeometry().size(), QSize(px(4200), px(4425)));
}

TEST_F(PeriodicTable, ElementClickBringsTheCardToTheFront) {
    ChildWindow* w = table();
    clickElement(w, "H");
    frame->activateWindow();
    QApplication::processEvents();
    // The first click already made the card active. The frame must really have taken over, or the
    // last check would pass without the second click doing anything.
    ASSERT_EQ(QApplication::activeWindow(), frame);
    clickElement(w, "Li");
    EXPECT_EQ(QApplication::activeWindow(), loadedCard(session));
}

TEST_F(PeriodicTable, UnqPrintsItsLinesAndTheNamingNote) {
    ChildWindow* w = table();
    clickElement(w, "Unq");
    const QString said = spoken(loadedCard(session));
    const QStringList lines = said.split('\n');
    // 11 lines of data, a blank one and 3 of the note. Fatal, because the checks below index into
    // the list.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "Element Name: Unnilquadium");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "*Elements 104-109 have been given");
    EXPECT_EQ(lines[13], " these names due to two institutions");
    EXPECT_EQ(lines[14], " claiming discovery of those elements.");
}

TEST_F(PeriodicTable, BlanksAtTheEndOfALineReachTheScreenReader) {
    ChildWindow* w = table();
    clickElement(w, "O");
    // The blank after "Oxygen" is part of the record's text. section() splits at the newline
    // alone, so trimming anywhere on the way to the screen reader shows up here.
    EXPECT_EQ(spoken(loadedCard(session)).section('\n', 0, 0), "Element Name: Oxygen ");
}

TEST_F(PeriodicTable, CorrectedValuesReachTheCardAndTheScreenReader) {
    struct Case {
        const char* symbol;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"H", {"Density: 0.0000899"}},
        {"He", {"Melting Point(Celcius): -272.2 degrees at 26 atm"}},
        {"F", {"Element Name: Fluorine "}},
        {"P", {"Element Name: Phosphorus"}},
        {"S", {"Boiling Point(Celcius): 444.7 degrees"}},
        {"Sc", {"Neutrons: 24"}},
        {"V", {"Neutrons: 28"}},
        {"Mn", {"Valance Number: 7,6,4,2,3"}},
        {"Co", {"Neutrons: 32"}},
        {"As", {"Density: 5.73"}},
        {"Y", {"Atomic Weight: 88.9059", "Neutrons: 50"}},
        {"Ru", {"Element Name: Ruthenium"}},
        {"Te", {"Valance Number: -2,4,6"}},
        {"I", {"Neutrons: 74"}},
        {"Xe", {"Element Name: Xenon", "Melting Point(Celcius): -111.8 degrees"}},
        {"Ta", {"Neutrons: 108"}},
        {"Ir", {"Neutrons: 115"}},
        {"Rn", {"Neutrons: 136"}},
    };
    ChildWindow* w = table();
    for (const Case& c : cases) {
        // A fresh card for each element, so its lines stand at the top.
        click(loadedCard(session)->button("Command1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clickElement(w, c.symbol);
        // Has to be fetched again in each round, as Close has replaced the card.
        ElementCard* card = loadedCard(session);
        ASSERT_NE(card, nullptr) << c.symbol;
        const QStringList printed = card->printed();
        EXPECT_EQ(printed, linesOf(numberOf(c.symbol))) << c.symbol;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
        ASSERT_NE(iface, nullptr);
        // A screen reader can reach the text in two ways, through this text interface and through
        // the description. Both must give the same lines.
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), printed.join('\n')) << c.symbol;
        EXPECT_EQ(spoken(card), printed.join('\n')) << c.symbol;
        // contains() on a string list compares whole lines, so "Neutrons: 24" does not match
        // "Neutrons: 240", and the blank after "Fluorine" counts.
        for (const char* line : c.lines) EXPECT_TRUE(printed.contains(line)) << c.symbol << ": " << line;
    }
}

TEST_F(PeriodicTable, CardCloseStartsAFreshHiddenCard) {
    ChildWindow* w = table();
    clickElement(w, "H");
    clickElement(w, "He");
    click(loadedCard(session)->button("Command1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Close in the card unloads the old one and loads its successor straight away, unlike the
    // title bar, which leaves no card loaded.
    ElementCard* card = loadedCard(session);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->printed().isEmpty());
    EXPECT_EQ(spoken(card), "");
    EXPECT_EQ(QApplication::topLevelWidgets().count(card), 1);
    int cards = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) cards += t->objectName() == "n";
    EXPECT_EQ(cards, 1);  // the old card is gone

    clickElement(w, "Li");
    // The new card was fetched before this click, so the check also proves that the click reuses
    // it.
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(3));
    EXPECT_EQ(spoken(card), linesOf(3).join('\n'));
    expectFreshCardPlace(card);
}

TEST_F(PeriodicTable, ClosingTheCardFromItsTitleBarUnloadsIt) {
    ChildWindow* w = table();
    clickElement(w, "H");
    // Moved and resized first, so that finding the usual place again at the end proves the next
    // card does not inherit the old one's geometry.
    loadedCard(session)->move(300, 300);
    loadedCard(session)->resize(100, 100);
    loadedCard(session)->close();
    QApplication::processEvents();
    EXPECT_EQ(loadedCard(session), nullptr);

    // With no card loaded, the click itself has to load one and then print on it from the top.
    clickElement(w, "Li");
    ElementCard* card = loadedCard(session);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(3));
    expectFreshCardPlace(card);
}

TEST_F(PeriodicTable, ClosingTheTableLeavesTheCardAndReopeningHidesIt) {
    ChildWindow* w = table();
    clickElement(w, "H");
    ElementCard* card = loadedCard(session);
    click(w->button("Command80"));
    EXPECT_EQ(find("Per"), nullptr);
    ASSERT_EQ(loadedCard(session), card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(1));

    w = table();
    // Reopening finds the card still loaded, so it hides that one and keeps its text instead of
    // starting afresh.
    ASSERT_EQ(loadedCard(session), card);
    EXPECT_FALSE(card->isVisible());
    clickElement(w, "Li");  // the print position stayed where it was
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), shownOn(card, linesOf(1) + linesOf(3)));
    EXPECT_EQ(spoken(card), shownOn(card, linesOf(1) + linesOf(3)).mid(linesOf(1).size()).join('\n'));  // Li
}

// The card is deleted once: when Close replaces it (after its click has run), when its title bar
// closes it, or with the frame.
TEST_F(PeriodicTable, EveryCardIsDeletedOnceWhetherReplacedClosedOrLeftToTheFrame) {
    int deleted = 0;
    const auto count = [&](ElementCard* card) {
        // Connected without a context object, so the connection lasts as long as the card. The
        // counter is captured by reference and must outlive the cards counted.
        QObject::connect(card, &QObject::destroyed, [&deleted] { ++deleted; });
    };
    ChildWindow* w = table();
    clickElement(w, "H");
    ElementCard* first = loadedCard(session);
    count(first);
    click(first->button("Command1"));
    EXPECT_EQ(deleted, 0);  // its click is still running in it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deleted, 1);

    clickElement(w, "He");
    ElementCard* second = loadedCard(session);
    ASSERT_NE(second, nullptr);
    count(second);
    second->close();  // its title bar
    // The session forgets the card at once, while the object itself lives until the deferred
    // delete is delivered.
    EXPECT_EQ(loadedCard(session), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deleted, 2);

    clickElement(w, "Li");
    ElementCard* third = loadedCard(session);
    ASSERT_NE(third, nullptr);
    count(third);
    delete frame;
    // The fixture's pointer would dangle after the delete, so it is cleared.
    frame = nullptr;
    // The frame deletes its card directly: the count rises before any deferred delete is
    // delivered.
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(loadedCard(session), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Delivering what is still queued must not delete the third card again.
    EXPECT_EQ(deleted, 3);
}

TEST_F(PeriodicTable, TableClosedWhileTheCardWasUnloadedLoadsAFreshOne) {
    ChildWindow* w = table();
    clickElement(w, "H");
    loadedCard(session)->close();
    QApplication::processEvents();
    click(w->button("Command80"));
    // Closing the table must not load a card when none is there; the next opening does so, hidden
    // and blank.
    EXPECT_EQ(loadedCard(session), nullptr);
    table();
    ASSERT_NE(loadedCard(session), nullptr);
    EXPECT_FALSE(loadedCard(session)->isVisible());
    EXPECT_TRUE(loadedCard(session)->printed().isEmpty());
}

}  // namespace
}  // namespace calcora::testing
