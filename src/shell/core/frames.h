// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames drawn as lines: a box whose top edge is broken where its caption stands.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shell/core/formtable.h"

namespace calcora {

// A frame from (left, top) to (right, bottom); its top edge is open from gapFrom to gapTo.
struct FrameBox {
    int left, top, right, bottom, gapFrom, gapTo;
};

// The order a frame's five edges are drawn in, and their directions.
enum class FrameTrace {
    // Left edge, top left of the gap, top right of it, right edge, bottom edge; every
    // edge drawn left to right or top to bottom.
    LeftFirst,
    // Top left of the gap, top right of it, right edge, bottom edge, left edge; drawn as LeftFirst.
    LeftLast,
    // Round the frame clockwise from its top left corner: the two top pieces, the right
    // edge down, the bottom edge right to left, the left edge up.
    Round,
};

// The frame's edges in `trace` order, the n-th named names[n]; an edge whose name is
// empty is left out.
std::vector<LineDef> frameLines(const FrameBox& box, FrameTrace trace, const std::array<std::string_view, 5>& names);

}  // namespace calcora
