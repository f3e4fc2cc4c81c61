// The periodic table window and the element card, driven through their widgets.
#include <QAccessible>
#include <QDir>
#include <QMdiSubWindow>
#include <QScreen>
#include <QThread>

#include "elements/core/elements.h"
#include "elements/n.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

// The window's grid: button numbers and symbols by row (top 360 × r) and column (left 360 + 480 × c).
const int kButtons[10][18] = {
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  38},
    {  2,   3,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  33,  32,  31,  30,  29,  39},
    {  4,   5,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  34,  37,  36,  35,  54,  53},
    {  7,   6,   8,   9,  10,  11,  12,  13,  15,  14,  17,  16,  27,  42,  41,  40,  52,  62},
    { 20,  19,  18,  21,  51,  50,  49,  48,  47,  46,  56,  55,  71,  69,  67,  65,  64,  63},
    { 25,  24,   0,  26,  45,  44,  43,  57,  61,  60,  59,  58,  70,  68,  66,  74,  73,  72},
    { 23,  22,   0,  28,  75,  79,  78,  77,  76,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,  96,  94,  92,  90,  88,  86,  84,  82, 106, 105, 104, 103, 102, 101, 108},
    {  0,   0,   0,  95,  93,  91,  89,  87,  85,  83,  81, 100,  99,  98,  97, 110, 109, 107},
};
const char* const kSymbols[10][18] = {
    {  "H",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",  "He"},
    { "Li",  "Be",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",   "B",   "C",   "N",   "O",   "F",  "Ne"},
    { "Na",  "Mg",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",  "Al",  "Si",   "P",   "S",  "Cl",  "Ar"},
    {  "K",  "Ca",  "Sc",  "Ti",   "V",  "Cr",  "Mn",  "Fe",  "Co",  "Ni",  "Cu",  "Zn",  "Ga",  "Ge",  "As",  "Se",  "Br",  "Kr"},
    { "Rb",  "Sr",   "Y",  "Zr",  "Nb",  "Mo",  "Tc",  "Ru",  "Rh",  "Pd",  "Ag",  "Cd",  "In",  "Sn",  "Sb",  "Te",   "I",  "Xe"},
    { "Cs",  "Ba",    "",  "Hf",  "Ta",   "W",  "Re",  "Os",  "Ir",  "Pt",  "Au",  "Hg",  "Tl",  "Pb",  "Bi",  "Po",  "At",  "Rn"},
    { "Fr",  "Ra",    "", "Unq", "Unp", "Unh", "Uns", "Uno", "Une",    "",    "",    "",    "",    "",    "",    "",    "",    ""},
    {   "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    ""},
    {   "",    "",    "",  "La",  "Ce",  "Pr",  "Nd",  "Pm",  "Sm",  "Eu",  "Gd",  "Tb",  "Dy",  "Ho",  "Er",  "Tm",  "Yb",  "Lu"},
    {   "",    "",    "",  "Ac",  "Th",  "Pa",   "U",  "Np",  "Pu",  "Am",  "Cm",  "Bk",  "Cf",  "Es",  "Fm",  "Md",  "No",  "Lr"},
};

QStringList linesOf(int atomicNumber) {
    QStringList out;
    for (const std::string& l : cardLines(atomicNumber)) out << QString::fromStdString(l);
    return out;
}

// The first of `printed` that the card can show: those that start above its bottom edge.
QStringList shownOn(ElementCard* card, const QStringList& printed) {
    const int step = QFontMetrics(card->font()).height();
    return printed.mid(0, (card->height() + step - 1) / step);
}

int numberOf(const QString& symbol) { return atomicNumberOf(*elementBySymbol(symbol.toStdString())); }

// What a screen reader is told the card says.
QString spoken(QWidget* card) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    return a ? a->text(QAccessible::Description) : QString();
}

// Dark pixels of the card's surface above its Close button: what it has printed.
int inkAboveClose(ElementCard* card) {
    const QImage image = card->grab().toImage();
    const int bottom = card->button("Command1")->geometry().top();
    int ink = 0;
    for (int y = 0; y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

class PeriodicTable : public UiTest {
protected:
    ChildWindow* table() { return open("Per"); }
    void clickElement(ChildWindow* w, const char* symbol) {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 18; ++c)
                if (QString(kSymbols[r][c]) == symbol) {
                    click(w->button(QString("Command%1").arg(kButtons[r][c]).toStdString()));
                    return;
                }
        ADD_FAILURE() << "no button " << symbol;
    }
    static void expectFreshCardPlace(ElementCard* card) {
        EXPECT_TRUE(card->isWindow());
        EXPECT_EQ(card->parentWidget(), nullptr);
        EXPECT_EQ(card->objectName(), "n");
        EXPECT_EQ(card->windowTitle(), "Table of the Elements");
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
    sub->showNormal();
    EXPECT_EQ(sub->size(), QSize(px(9720), px(7320)));

    ASSERT_EQ(w->menus().size(), 1);
    EXPECT_EQ(w->menus()[0]->objectName(), "mWindow");
    EXPECT_EQ(w->menus()[0]->title(), "&Window");
    EXPECT_NE(w->action("mArrange"), nullptr);
    EXPECT_EQ(w->action("mSaveAs"), nullptr);
    EXPECT_EQ(w->action("mPrint"), nullptr);
    EXPECT_EQ(w->action("mClose"), nullptr);

    key(w->button("Command1"), Qt::Key_Escape);
    EXPECT_EQ(find("Per"), w);
}

// Watches the card being built while the table loads, and notes the table's mouse pointer then.
class PointerWhileCardLoads : public QObject {
public:
    std::vector<Qt::CursorShape> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && watched->objectName() == "n")
            if (ChildWindow* per = findWindow("Per")) seen.push_back(per->cursor().shape());
        return false;
    }
};

TEST_F(PeriodicTable, HourglassShowsWhileTheTableLoadsTheCard) {
    PointerWhileCardLoads watch;
    qApp->installEventFilter(&watch);
    ChildWindow* w = table();
    qApp->removeEventFilter(&watch);
    ASSERT_FALSE(watch.seen.empty());
    for (Qt::CursorShape shape : watch.seen) EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PeriodicTable, EveryButtonSitsInItsGridCellWithItsSymbol) {
    ChildWindow* w = table();
    int count = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 18; ++c) {
            if (!kButtons[r][c]) continue;
            ++count;
            const QString name = QString("Command%1").arg(kButtons[r][c]);
            QPushButton* b = w->findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            EXPECT_EQ(b->text(), kSymbols[r][c]) << name.toStdString();
            EXPECT_EQ(b->geometry(), QRect(px(360 + 480 * c), px(360 * r), px(495), px(375))) << name.toStdString();
            EXPECT_EQ(element(numberOf(b->text())).symbol, b->text().toStdString());
        }
    EXPECT_EQ(count, 109);
    EXPECT_EQ(w->findChildren<QPushButton*>().size(), 110);
    EXPECT_EQ(w->findChild<QPushButton*>("Command80")->text(), "Close");
    EXPECT_EQ(w->findChild<QPushButton*>("Command80")->geometry(), QRect(px(3960), px(5760), px(1215), px(615)));
    EXPECT_EQ(w->findChild<QPushButton*>("Command0"), nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("Command111"), nullptr);
}

TEST_F(PeriodicTable, EveryButtonPrintsTheElementOfItsCaption) {
    ChildWindow* w = table();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 18; ++c) {
            if (!kButtons[r][c]) continue;
            const QString name = QString("Command%1").arg(kButtons[r][c]);
            click(w->button(name.toStdString()));
            ElementCard* card = loadedCard();
            ASSERT_NE(card, nullptr);
            const QStringList expected = linesOf(numberOf(kSymbols[r][c]));
            EXPECT_EQ(card->printed(), shownOn(card, expected)) << name.toStdString();
            EXPECT_EQ(expected[1], QString("Symbol: ") + kSymbols[r][c]);
            click(card->button("Command1"));  // a fresh card for the next element
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// A click costs the same however many came before: the card keeps, paints and tells a
// screen reader only the lines above its bottom edge, while the print position goes on.
TEST_F(PeriodicTable, ThousandsOfClicksKeepOnlyWhatTheCardShows) {
    ChildWindow* w = table();
    QStringList printed;
    for (int i = 0; i < 3000; ++i) {
        const char* symbol = i % 2 ? "Li" : "Unq";
        clickElement(w, symbol);
        printed << linesOf(numberOf(symbol));
    }
    ElementCard* card = loadedCard();
    const QStringList shown = shownOn(card, printed);
    ASSERT_LT(shown.size(), 30);
    EXPECT_EQ(card->printed(), shown);
    EXPECT_EQ(spoken(card), shown.join('\n'));
    EXPECT_EQ(card->printPosition(), printed.size());
}

TEST_F(PeriodicTable, AShrunkCardLosesTheLinesBelowItsNewEdge) {
    ChildWindow* w = table();
    clickElement(w, "H");
    ElementCard* card = loadedCard();
    const int step = QFontMetrics(card->font()).height();
    card->resize(card->width(), 3 * step);
    QApplication::processEvents();
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3));
    EXPECT_EQ(spoken(card), linesOf(1).mid(0, 3).join('\n'));
    card->resize(card->width(), 20 * step);
    QApplication::processEvents();
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3));
    clickElement(w, "Li");  // the print position stayed below the lost lines
    EXPECT_EQ(card->printed(), linesOf(1).mid(0, 3) + linesOf(3).mid(0, 9));
}

TEST_F(PeriodicTable, LinesLeadToTheLanthanideAndActinideRows) {
    ChildWindow* w = table();
    ASSERT_EQ(w->lines().size(), 3u);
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
        at = at->nextInFocusChain();
        ASSERT_EQ(at->objectName(), QString("Command%1").arg(n));
    }
}

TEST_F(PeriodicTable, OpeningLoadsTheCardHiddenAndCloseStopsPrinting) {
    ChildWindow* w = table();
    ElementCard* card = loadedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    expectFreshCardPlace(card);
    EXPECT_TRUE(card->printed().isEmpty());
    click(w->button("Command80"));
    EXPECT_EQ(find("Per"), nullptr);
    EXPECT_EQ(loadedCard(), card);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->printed().isEmpty());
}

TEST_F(PeriodicTable, FirstClickShowsTheCardWithTheElementAtItsTop) {
    ChildWindow* w = table();
    ElementCard* card = loadedCard();
    EXPECT_EQ(inkAboveClose(card), 0);
    clickElement(w, "H");
    ASSERT_EQ(loadedCard(), card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(1));
    EXPECT_EQ(spoken(card), linesOf(1).join('\n'));
    EXPECT_EQ(spoken(card).section('\n', 0, 0), "Element Name: Hydrogen");
    EXPECT_GT(inkAboveClose(card), 0);
    expectFreshCardPlace(card);
    // The table itself does not change.
    EXPECT_TRUE(w->subWindow()->isMaximized());
    EXPECT_EQ(frame->area()->subWindowList().size(), 2);
}

TEST_F(PeriodicTable, NextElementPrintsBelowThePreviousOne) {
    ChildWindow* w = table();
    clickElement(w, "H");
    clickElement(w, "Li");
    ElementCard* card = loadedCard();
    // Lines below the bottom edge are not seen: the card neither grows nor scrolls.
    const QStringList shown = shownOn(card, linesOf(1) + linesOf(3));
    EXPECT_EQ(card->printed(), shown);
    EXPECT_EQ(spoken(card), shown.join('\n'));
    EXPECT_EQ(card->printPosition(), 22);
    EXPECT_EQ(card->frameGeometry().size(), QSize(px(4200), px(4425)));
}

TEST_F(PeriodicTable, ElementClickBringsTheCardToTheFront) {
    ChildWindow* w = table();
    clickElement(w, "H");
    frame->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frame);
    clickElement(w, "Li");
    EXPECT_EQ(QApplication::activeWindow(), loadedCard());
}

TEST_F(PeriodicTable, UnqPrintsItsLinesAndTheNamingNote) {
    ChildWindow* w = table();
    clickElement(w, "Unq");
    const QString said = spoken(loadedCard());
    const QStringList lines = said.split('\n');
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
    EXPECT_EQ(spoken(loadedCard()).section('\n', 0, 0), "Element Name: Oxygen ");
}

TEST_F(PeriodicTable, CardCloseStartsAFreshHiddenCard) {
    ChildWindow* w = table();
    clickElement(w, "H");
    clickElement(w, "He");
    click(loadedCard()->button("Command1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ElementCard* card = loadedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->printed().isEmpty());
    EXPECT_EQ(spoken(card), "");
    EXPECT_EQ(QApplication::topLevelWidgets().count(card), 1);
    int cards = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) cards += t->objectName() == "n";
    EXPECT_EQ(cards, 1);  // the old card is gone

    clickElement(w, "Li");
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(3));
    EXPECT_EQ(spoken(card), linesOf(3).join('\n'));
    expectFreshCardPlace(card);
}

TEST_F(PeriodicTable, ClosingTheCardFromItsTitleBarUnloadsIt) {
    ChildWindow* w = table();
    clickElement(w, "H");
    loadedCard()->move(300, 300);
    loadedCard()->resize(100, 100);
    loadedCard()->close();
    QApplication::processEvents();
    EXPECT_EQ(loadedCard(), nullptr);

    clickElement(w, "Li");
    ElementCard* card = loadedCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(3));
    expectFreshCardPlace(card);
}

TEST_F(PeriodicTable, ClosingTheTableLeavesTheCardAndReopeningHidesIt) {
    ChildWindow* w = table();
    clickElement(w, "H");
    ElementCard* card = loadedCard();
    click(w->button("Command80"));
    EXPECT_EQ(find("Per"), nullptr);
    ASSERT_EQ(loadedCard(), card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), linesOf(1));

    w = table();
    ASSERT_EQ(loadedCard(), card);
    EXPECT_FALSE(card->isVisible());
    clickElement(w, "Li");  // the print position stayed where it was
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->printed(), shownOn(card, linesOf(1) + linesOf(3)));
    EXPECT_EQ(spoken(card), shownOn(card, linesOf(1) + linesOf(3)).join('\n'));
}

TEST_F(PeriodicTable, TableClosedWhileTheCardWasUnloadedLoadsAFreshOne) {
    ChildWindow* w = table();
    clickElement(w, "H");
    loadedCard()->close();
    QApplication::processEvents();
    click(w->button("Command80"));
    EXPECT_EQ(loadedCard(), nullptr);
    table();
    ASSERT_NE(loadedCard(), nullptr);
    EXPECT_FALSE(loadedCard()->isVisible());
    EXPECT_TRUE(loadedCard()->printed().isEmpty());
}

}  // namespace
}  // namespace calcora::testing
