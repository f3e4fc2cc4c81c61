// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arrow keys, Home and End over the cells of the periodic table.
#include "elements/core/gridmoves.h"

#include <cstdlib>
#include <optional>

namespace calcora {
namespace {

bool filled(const GridFill& grid, int row, int column) {
    if (row < 0 || row >= static_cast<int>(grid.size())) return false;
    const auto& cells = grid[static_cast<size_t>(row)];
    return column >= 0 && column < static_cast<int>(cells.size()) && cells[static_cast<size_t>(column)];
}

int width(const GridFill& grid, int row) { return static_cast<int>(grid[static_cast<size_t>(row)].size()); }

// The first filled cell of the row from `column` on in steps of `step`.
std::optional<int> along(const GridFill& grid, int row, int column, int step) {
    for (int c = column; c >= 0 && c < width(grid, row); c += step)
        if (filled(grid, row, c)) return c;
    return std::nullopt;
}

// The filled cell of the row nearest to `column`, the left one of two as near.
std::optional<int> nearest(const GridFill& grid, int row, int column) {
    std::optional<int> best;
    for (int c = 0; c < width(grid, row); ++c)
        if (filled(grid, row, c) && (!best || std::abs(c - column) < std::abs(*best - column))) best = c;
    return best;
}

GridCell upOrDown(const GridFill& grid, GridCell from, int step) {
    const int rows = static_cast<int>(grid.size());
    for (int r = from.row + step; r >= 0 && r < rows; r += step)
        if (filled(grid, r, from.column)) return {r, from.column};
    for (int r = from.row + step; r >= 0 && r < rows; r += step)
        if (const auto c = nearest(grid, r, from.column)) return {r, *c};
    return from;
}

}  // namespace

GridCell gridMove(const GridFill& grid, GridCell from, GridKey key) {
    if (!filled(grid, from.row, from.column)) return from;
    switch (key) {
    case GridKey::Left: return {from.row, along(grid, from.row, from.column - 1, -1).value_or(from.column)};
    case GridKey::Right: return {from.row, along(grid, from.row, from.column + 1, +1).value_or(from.column)};
    case GridKey::Home: return {from.row, *along(grid, from.row, 0, +1)};
    case GridKey::End: return {from.row, *along(grid, from.row, width(grid, from.row) - 1, -1)};
    case GridKey::Up: return upOrDown(grid, from, -1);
    case GridKey::Down: return upOrDown(grid, from, +1);
    }
    return from;
}

}  // namespace calcora
