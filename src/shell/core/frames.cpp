// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of a frame with a broken top edge, in the order and directions asked for.
#include "shell/core/frames.h"

namespace calcora {

std::vector<LineDef> frameLines(const FrameBox& b, FrameTrace trace, const std::array<std::string_view, 5>& names) {
    struct Segment {
        int x1, y1, x2, y2;
    };
    const Segment left{b.left, b.top, b.left, b.bottom}, topBeforeGap{b.left, b.top, b.gapFrom, b.top},
        topAfterGap{b.gapTo, b.top, b.right, b.top}, right{b.right, b.top, b.right, b.bottom},
        bottom{b.left, b.bottom, b.right, b.bottom};
    std::array<Segment, 5> edges{};
    switch (trace) {
    case FrameTrace::LeftFirst: edges = {left, topBeforeGap, topAfterGap, right, bottom}; break;
    case FrameTrace::LeftLast: edges = {topBeforeGap, topAfterGap, right, bottom, left}; break;
    case FrameTrace::Round:
        edges = {
            topBeforeGap, topAfterGap, right, {b.right, b.bottom, b.left, b.bottom}, {b.left, b.bottom, b.left, b.top}};
        break;
    }
    std::vector<LineDef> out;
    for (size_t i = 0; i < edges.size(); ++i)
        if (!names[i].empty())
            out.push_back({std::string(names[i]), edges[i].x1, edges[i].y1, edges[i].x2, edges[i].y2});
    return out;
}

}  // namespace calcora
