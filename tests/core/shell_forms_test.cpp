// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form tables' shared pieces: frames with a broken top edge and the store of made names.
#include <gtest/gtest.h>

#include "shell/core/frames.h"

namespace calcora {
namespace {

// Checks the lines that frameLines builds for a box against written-out coordinates, and the
// strings that numberedName and numbered make. A table of cases holds box, trace, names and
// expected lines. The built lines are compared through same, which needs equal coordinates and
// treats a line with its ends swapped as a different line, so drawing direction is tested along
// with order.
bool same(const LineDef& a, const LineDef& b) {
    return a.name == b.name && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

struct FrameCase {
    const char* what;
    FrameBox box;
    FrameTrace trace;
    std::array<std::string_view, 5> names;
    std::vector<LineDef> expected;
};

TEST(Frames, EdgesComeInTheTracesOrderAndDirection) {
    // The box numbers read left, top, right, bottom, then the start and end of the gap in the top
    // edge: 240 and 1080 leave the top as 0 to 240 and 1080 to 3480. Names belong to positions in
    // the trace, so an empty first name under LeftFirst drops the left edge without shifting Line2
    // to Line5.
    const FrameCase cases[] = {
        {"left edge first, as the conversion tables draw their boxes",
         {0, 480, 3480, 3240, 240, 1080},
         FrameTrace::LeftFirst,
         {"Line1", "Line2", "Line3", "Line4", "Line5"},
         {{"Line1", 0, 480, 0, 3240},
          {"Line2", 0, 480, 240, 480},
          {"Line3", 1080, 480, 3480, 480},
          {"Line4", 3480, 480, 3480, 3240},
          {"Line5", 0, 3240, 3480, 3240}}},
        {"an unnamed edge is left out",
         {0, 720, 3480, 3480, 240, 1080},
         FrameTrace::LeftFirst,
         {"", "Line2", "Line3", "Line4", "Line5"},
         {{"Line2", 0, 720, 240, 720},
          {"Line3", 1080, 720, 3480, 720},
          {"Line4", 3480, 720, 3480, 3480},
          {"Line5", 0, 3480, 3480, 3480}}},
        {"left edge last, as Temperature/Energy draws its frames",
         {120, 2280, 3120, 3600, 480, 1200},
         FrameTrace::LeftLast,
         {"Line6", "Line7", "Line8", "Line9", "Line10"},
         {{"Line6", 120, 2280, 480, 2280},
          {"Line7", 1200, 2280, 3120, 2280},
          {"Line8", 3120, 2280, 3120, 3600},
          {"Line9", 120, 3600, 3120, 3600},
          {"Line10", 120, 2280, 120, 3600}}},
        {"round clockwise, as the formula windows draw their frames",
         {120, 120, 3720, 4320, 600, 2040},
         FrameTrace::Round,
         {"Line1", "Line2", "Line3", "Line4", "Line5"},
         {{"Line1", 120, 120, 600, 120},
          {"Line2", 2040, 120, 3720, 120},
          {"Line3", 3720, 120, 3720, 4320},
          {"Line4", 3720, 4320, 120, 4320},
          {"Line5", 120, 4320, 120, 120}}},
    };
    for (const FrameCase& c : cases) {
        const std::vector<LineDef> lines = frameLines(c.box, c.trace, c.names);
        // A wrong count has to end the test here, because the loop below indexes expected by
        // positions in lines.
        ASSERT_EQ(lines.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(same(lines[i], c.expected[i])) << c.what << ", line " << i;
    }
}

TEST(Names, NumberedNamesRunFromFirstToLast) {
    EXPECT_EQ(numberedName("Label", 1), "Label1");
    const std::vector<std::string> range = numbered("Line", 1, 3);
    EXPECT_EQ(range, (std::vector<std::string>{"Line1", "Line2", "Line3"}));
    // A first number above the last gives an empty list, not a countdown.
    EXPECT_TRUE(numbered("Line", 3, 2).empty());
}

}  // namespace
}  // namespace calcora
