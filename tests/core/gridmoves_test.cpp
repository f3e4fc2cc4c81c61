// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys, Home and End over a grid with empty cells (the periodic table's are
// walked through its window in tests/ui/keyboard_ui_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "elements/core/gridmoves.h"

namespace calcora {
namespace {

// A grid drawn row by row: '#' a filled cell, '.' an empty one.
GridFill drawn(std::initializer_list<std::string> rows) {
    GridFill grid;
    for (const std::string& row : rows) {
        // Rows keep the length they are drawn with: "#" becomes a row of one cell, not one padded
        // to seven, which lets the cases reach columns past a row's end.
        std::vector<bool> cells;
        for (char c : row) cells.push_back(c == '#');
        grid.push_back(cells);
    }
    return grid;
}

const char* keyName(GridKey key) {
    switch (key) {
    case GridKey::Left: return "Left";
    case GridKey::Right: return "Right";
    case GridKey::Up: return "Up";
    case GridKey::Down: return "Down";
    case GridKey::Home: return "Home";
    case GridKey::End: return "End";
    }
    // The switch has no default, so a compiler can warn about a GridKey added without a name; this
    // line gives a value outside the enumerators a text too.
    return "?";
}

// Up and Down search the column first, over as many gaps as it takes: from {2, 0} Down passes row
// 4, which has cells elsewhere, and lands on {5, 0}. Only when the column holds no further cell
// that way does the nearest row with cells count, and in it the cell nearest by column, the left
// one on a tie. From {1, 3} Up, columns 0 and 6 are both three away, so {0, 0} is taken.
TEST(GridMoves, KeysLeadByPosition) {
    //   column 0123456
    const GridFill grid = drawn({
        "#.....#",  // row 0
        "##.####",  // row 1
        "#######",  // row 2
        ".......",  // row 3: empty
        "...####",  // row 4
        "#",        // row 5: shorter than the others
    });
    // A GridCell is written row first, then column. Where a key leads nowhere the expected cell is
    // the starting one, which also holds for a start on an empty cell or at {9, 9}, outside the
    // grid.
    const struct {
        const char* what;
        GridCell from;
        GridKey key;
        GridCell to;
    } cases[] = {
        {"along a row over empty cells", {0, 0}, GridKey::Right, {0, 6}},
        {"back along it", {0, 6}, GridKey::Left, {0, 0}},
        {"the end of a row stops", {0, 6}, GridKey::Right, {0, 6}},
        {"its start stops", {1, 0}, GridKey::Left, {1, 0}},
        {"the next cell of the row", {1, 0}, GridKey::Right, {1, 1}},
        {"over the gap in a row", {1, 1}, GridKey::Right, {1, 3}},
        {"Home: the row's first cell", {2, 4}, GridKey::Home, {2, 0}},
        {"End: its last", {2, 4}, GridKey::End, {2, 6}},
        {"Home of a row that starts empty", {4, 5}, GridKey::Home, {4, 3}},
        {"End on the last cell", {0, 6}, GridKey::End, {0, 6}},
        {"down a column", {0, 0}, GridKey::Down, {1, 0}},
        {"up a column", {2, 5}, GridKey::Up, {1, 5}},
        {"down a column over an empty row", {2, 4}, GridKey::Down, {4, 4}},
        {"up a column over an empty row", {4, 6}, GridKey::Up, {2, 6}},
        {"down the column over empty cells, past a nearer row that has others", {2, 0}, GridKey::Down, {5, 0}},
        {"the column empty above: the nearer cell of the row above", {1, 4}, GridKey::Up, {0, 6}},
        {"of two as near the left one", {2, 2}, GridKey::Up, {1, 1}},
        {"of two as near the left one, far apart", {1, 3}, GridKey::Up, {0, 0}},
        {"the column empty below: the nearest cell of the next row with cells", {2, 1}, GridKey::Down, {4, 3}},
        {"into a shorter row", {4, 3}, GridKey::Down, {5, 0}},
        {"out of it", {5, 0}, GridKey::Up, {2, 0}},
        {"the top row stops", {0, 0}, GridKey::Up, {0, 0}},
        {"the last row stops", {5, 0}, GridKey::Down, {5, 0}},
        {"an empty cell leads nowhere", {3, 2}, GridKey::Down, {3, 2}},
        {"a cell outside the grid leads nowhere", {9, 9}, GridKey::Up, {9, 9}},
    };
    for (const auto& c : cases) {
        const GridCell to = gridMove(grid, c.from, c.key);
        // The message names the case, key and both cells, since a failing line number would be the
        // same for the whole table.
        EXPECT_EQ(to, c.to) << c.what << ": " << keyName(c.key) << " from " << c.from.row << "," << c.from.column
                            << " went to " << to.row << "," << to.column;
    }
}

}  // namespace
}  // namespace calcora
