// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn lines of the formula windows: frames whose top edge is broken for
// their heading, shape outlines and connector lines, numbered Line1, Line2, ...
// in the order they are added.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "shell/core/formtable.h"

namespace calcora {

class Outlines {
public:
    using Point = std::pair<int, int>;

    // A frame from (left, top) to (right, bottom) whose top edge is open from gapFrom to
    // gapTo, drawn round clockwise from its top left corner (FrameTrace::Round).
    Outlines& frame(int left, int top, int right, int bottom, int gapFrom, int gapTo);
    // Segments joining the points in order and the last back to the first.
    Outlines& polygon(std::initializer_list<Point> points);
    // A box given by its left, top, width and height: top, right, bottom, left edges.
    Outlines& box(int left, int top, int width, int height);
    Outlines& line(int x1, int y1, int x2, int y2);

    operator std::vector<LineDef>() const { return lines_; }

private:
    std::vector<LineDef> lines_;
};

}  // namespace calcora
