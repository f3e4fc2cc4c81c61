// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through the periodic table by position: where an arrow key, Home or End
// leads from a cell of a grid in which some cells hold an element and some are empty.
#pragma once

#include <vector>

namespace calcora {

struct GridCell {
    int row, column;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Which cells hold an element: filled[row][column]; rows may differ in length.
using GridFill = std::vector<std::vector<bool>>;

enum class GridKey { Left, Right, Up, Down, Home, End };

// The filled cell the key leads to from `from`, or `from` itself where it leads nowhere:
// - Left and Right: the nearest filled cell that way in the same row (a period); none at its ends.
// - Home and End: the first and the last filled cell of the row.
// - Up and Down: the nearest filled cell that way in the same column (a group), over empty cells;
//   where the column holds none that way, the nearest row that way holding any filled cell,
//   and there the filled cell nearest to the column, the left one of two as near.
GridCell gridMove(const GridFill& grid, GridCell from, GridKey key);

}  // namespace calcora
