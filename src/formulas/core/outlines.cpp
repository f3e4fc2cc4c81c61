// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames, outlines and connector lines as numbered line segments.
#include "formulas/core/outlines.h"

#include "shell/core/frames.h"

namespace calcora {
namespace {

// Collects a window's line segments in drawing order and names each by its position, starting at
// Line1. Every shape appends to the same list and returns the object for chaining, so inserting
// one renumbers all that follow.
std::string lineName(size_t number) { return numberedName("Line", static_cast<int>(number)); }

}  // namespace

Outlines& Outlines::line(int x1, int y1, int x2, int y2) {
    lines_.push_back({lineName(lines_.size() + 1), x1, y1, x2, y2});
    return *this;
}

Outlines& Outlines::frame(int left, int top, int right, int bottom, int gapFrom, int gapTo) {
    // The count before insertion fixes the five names: after one frame, the next takes Line6 to
    // Line10.
    const size_t n = lines_.size();
    const std::vector<LineDef> edges = frameLines(
        {left, top, right, bottom, gapFrom, gapTo}, FrameTrace::Round,
        {lineName(n + 1), lineName(n + 2), lineName(n + 3), lineName(n + 4), lineName(n + 5)});
    lines_.insert(lines_.end(), edges.begin(), edges.end());
    return *this;
}

Outlines& Outlines::polygon(std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        if (previous) line(previous->first, previous->second, p.first, p.second);
        previous = &p;
    }
    // Closes the outline back to the first point; two points stay a single segment, and fewer draw
    // nothing.
    if (points.size() > 2) line(previous->first, previous->second, points.begin()->first, points.begin()->second);
    return *this;
}

// Takes a size, not a far corner: box(240, 2400, 1455, 615) reaches 1695, 3015.
Outlines& Outlines::box(int left, int top, int width, int height) {
    const int right = left + width, bottom = top + height;
    return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

}  // namespace calcora
