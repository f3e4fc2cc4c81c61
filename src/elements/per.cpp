// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table window "Per": 109 symbol buttons laid out as the periodic table,
// the lanthanide and actinide rows below with the three lines leading to them, and Close.
#include "elements/per.h"

#include <QKeyEvent>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "elements/core/elements.h"
#include "elements/core/gridmoves.h"
#include "elements/n.h"
#include "shell/access/announcer.h"
#include "shell/forms/formview.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

using C = PeriodicTableControls;
constexpr int kRows = 10, kColumns = 18;

// A cell of the grid: the number n of its button (C::elementButton(n)) and the symbol that
// captions it, the button showing that element's record; {} where the cell is empty.
struct Cell {
    int button = 0;
    std::string_view symbol;
};

// The grid by row (top 360 x r twips) and column (left 360 + 480 x c twips), each row in
// three lines of six cells.
// clang-format off
constexpr Cell kGrid[kRows][kColumns] = {
    // Top 0.
    {{  1, "H"},   {},           {},           {},           {},           {},
     {},           {},           {},           {},           {},           {},
     {},           {},           {},           {},           {},           { 38, "He"}},
    // Top 360.
    {{  2, "Li"},  {  3, "Be"},  {},           {},           {},           {},
     {},           {},           {},           {},           {},           {},
     { 33, "B"},   { 32, "C"},   { 31, "N"},   { 30, "O"},   { 29, "F"},   { 39, "Ne"}},
    // Top 720.
    {{  4, "Na"},  {  5, "Mg"},  {},           {},           {},           {},
     {},           {},           {},           {},           {},           {},
     { 34, "Al"},  { 37, "Si"},  { 36, "P"},   { 35, "S"},   { 54, "Cl"},  { 53, "Ar"}},
    // Top 1080.
    {{  7, "K"},   {  6, "Ca"},  {  8, "Sc"},  {  9, "Ti"},  { 10, "V"},   { 11, "Cr"},
     { 12, "Mn"},  { 13, "Fe"},  { 15, "Co"},  { 14, "Ni"},  { 17, "Cu"},  { 16, "Zn"},
     { 27, "Ga"},  { 42, "Ge"},  { 41, "As"},  { 40, "Se"},  { 52, "Br"},  { 62, "Kr"}},
    // Top 1440.
    {{ 20, "Rb"},  { 19, "Sr"},  { 18, "Y"},   { 21, "Zr"},  { 51, "Nb"},  { 50, "Mo"},
     { 49, "Tc"},  { 48, "Ru"},  { 47, "Rh"},  { 46, "Pd"},  { 56, "Ag"},  { 55, "Cd"},
     { 71, "In"},  { 69, "Sn"},  { 67, "Sb"},  { 65, "Te"},  { 64, "I"},   { 63, "Xe"}},
    // Top 1800.
    {{ 25, "Cs"},  { 24, "Ba"},  {},           { 26, "Hf"},  { 45, "Ta"},  { 44, "W"},
     { 43, "Re"},  { 57, "Os"},  { 61, "Ir"},  { 60, "Pt"},  { 59, "Au"},  { 58, "Hg"},
     { 70, "Tl"},  { 68, "Pb"},  { 66, "Bi"},  { 74, "Po"},  { 73, "At"},  { 72, "Rn"}},
    // Top 2160.
    {{ 23, "Fr"},  { 22, "Ra"},  {},           { 28, "Unq"}, { 75, "Unp"}, { 79, "Unh"},
     { 78, "Uns"}, { 77, "Uno"}, { 76, "Une"}, {},           {},           {},
     {},           {},           {},           {},           {},           {}},
    // Top 2520: empty.
    {{},           {},           {},           {},           {},           {},
     {},           {},           {},           {},           {},           {},
     {},           {},           {},           {},           {},           {}},
    // Top 2880.
    {{},           {},           {},           { 96, "La"},  { 94, "Ce"},  { 92, "Pr"},
     { 90, "Nd"},  { 88, "Pm"},  { 86, "Sm"},  { 84, "Eu"},  { 82, "Gd"},  {106, "Tb"},
     {105, "Dy"},  {104, "Ho"},  {103, "Er"},  {102, "Tm"},  {101, "Yb"},  {108, "Lu"}},
    // Top 3240.
    {{},           {},           {},           { 95, "Ac"},  { 93, "Th"},  { 91, "Pa"},
     { 89, "U"},   { 87, "Np"},  { 85, "Pu"},  { 83, "Am"},  { 81, "Cm"},  {100, "Bk"},
     { 99, "Cf"},  { 98, "Es"},  { 97, "Fm"},  {110, "Md"},  {109, "No"},  {107, "Lr"}},
};
// clang-format on

// Each element button's number stands in the grid exactly once, and no other number does: a
// number mistyped in the grid is found by the compiler, not when the window opens.
constexpr bool everyButtonOnce() {
    std::array<int, C::lastElementButton + 1> seen{};
    for (const auto& row : kGrid)
        for (const Cell& cell : row) {
            if (!cell.button) continue;
            if (cell.button < 1 || cell.button > C::lastElementButton || cell.button == C::closeNumber) return false;
            if (cell.symbol.empty() || seen[static_cast<size_t>(cell.button)]++) return false;
        }
    for (int n = 1; n <= C::lastElementButton; ++n)
        if (n != C::closeNumber && seen[static_cast<size_t>(n)] != 1) return false;
    return true;
}
static_assert(everyButtonOnce(), "the grid must hold each element button's number once, and only those");

C::Button buttonOf(const Cell& cell) { return C::elementButton(cell.button); }

FormDef periodicTableForm() {
    FormDef d{
        .name = std::string(C::form),
        .caption = "Table of the Elements",
        .width = 9720,
        .height = 7320,
        .openMaximized = true,
        .menus = Menus::WindowOnly,
        .lines =
            {
                {"Line1", 1320, 1800, 1800, 2880},
                {"Line2", 1320, 2520, 1800, 3600},
                {"Line3", 1320, 2160, 1800, 3240},
            },
        .closeControl = C::close.str(),
    };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (const Cell& cell = kGrid[r][c]; cell.button)
                d.controls.push_back(
                    control(buttonOf(cell), cell.symbol, 360 + 480 * c, 360 * r, 495, 375, Flag::None, kSansSerif825));
    d.controls.push_back(control(C::close, "Close", 3960, 5760, 1215, 615, Flag::None, kSansSerif825));
    // The tab order is that of the numbers, Close among the element buttons.
    for (int n = 1; n <= C::lastElementButton; ++n)
        d.tabOrder.push_back(n == C::closeNumber ? C::close.str() : C::elementButton(n).str());
    return d;
}

GridFill gridFill() {
    GridFill fill(kRows, std::vector<bool>(kColumns));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) fill[r][c] = kGrid[r][c].button != 0;
    return fill;
}

// The arrow keys, Home and End move the focus by position in the grid (gridMove); Tab keeps
// the order of the button numbers, and Space or Enter shows the card as a click does.
class GridKeys : public QObject {
public:
    explicit GridKeys(Form* table) : QObject(table), table_(*table), fill_(gridFill()) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (const Cell& cell = kGrid[r][c]; cell.button) {
                    QWidget* button = table_[buttonOf(cell)];
                    cells_[button] = {r, c};
                    button->installEventFilter(this);
                }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        GridKey move;
        switch (key->key()) {
        case Qt::Key_Left: move = GridKey::Left; break;
        case Qt::Key_Right: move = GridKey::Right; break;
        case Qt::Key_Up: move = GridKey::Up; break;
        case Qt::Key_Down: move = GridKey::Down; break;
        case Qt::Key_Home: move = GridKey::Home; break;
        case Qt::Key_End: move = GridKey::End; break;
        default: return false;
        }
        const auto from = cells_.find(watched);
        if (from == cells_.end()) return false;
        const GridCell to = gridMove(fill_, from->second, move);
        table_[buttonOf(kGrid[to.row][to.column])]->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    FormView<C> table_;
    GridFill fill_;
    std::map<QObject*, GridCell> cells_;
};

// Closing the table leaves a card that shows on the screen, outside the frame: a screen reader
// is told so, as the frame takes the focus back and the card may stand behind it.
class CardLeftOpen : public QObject {
public:
    explicit CardLeftOpen(ChildWindow* table) : QObject(table), table_(table) { table->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::Close)
            if (ElementCard* card = loadedCard(table_->session()); card && card->isVisible())
                announce(*table_, "The element card stays open");
        return QObject::eventFilter(watched, event);
    }

private:
    ChildWindow* table_;
};

ChildWindow* makePeriodicTable(Session& session, std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(session, std::move(table));
    new GridKeys(w);
    new CardLeftOpen(w);
    const FormView<C> view(*w);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (const Cell& cell = kGrid[r][c]; cell.button) {
                const Element* e = elementBySymbol(cell.symbol);
                const int atomicNumber = atomicNumberOf(*e);
                view.onClick(buttonOf(cell), [w, atomicNumber] { showElementOnCard(w->session(), atomicNumber); });
                // A screen reader names the button by its symbol and tells the element's name.
                view[buttonOf(cell)]->setAccessibleDescription(toQString(e->name));
            }
    // Load: the card is loaded if it is not, and hidden; the frame has set the restored size.
    QObject::connect(w, &ChildWindow::loading, w, [w] {
        w->setCursor(Qt::WaitCursor);
        loadCard(w->session())->hide();
        w->setCursor(Qt::ArrowCursor);
    });
    return w;
}

}  // namespace

PeriodicTableControls::Button PeriodicTableControls::elementButton(int n) {
    // The names live as long as the program, as a declared handle's do.
    static const std::array<std::string, lastElementButton + 1> names = [] {
        std::array<std::string, lastElementButton + 1> out;
        for (int i = 1; i <= lastElementButton; ++i) out[static_cast<size_t>(i)] = numberedName("Command", i);
        return out;
    }();
    if (n < 1 || n > lastElementButton || n == closeNumber) qFatal("Per has no element button numbered %d", n);
    return Button{names[static_cast<size_t>(n)]};
}

void registerPeriodicTable(Session& session) {
    session.registerWindow(std::string(C::form), periodicTableForm, makePeriodicTable);
}

}  // namespace calcora
