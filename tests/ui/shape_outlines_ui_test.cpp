// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the Area and Perimeter windows are the shapes they name: the side lengths
// worked out from the drawn lines of each window's table, and the shapes' lines clear of
// every caption's text.
#include <QLabel>

#include <cmath>
#include <ostream>

#include "support/fixture.h"

namespace calcora::testing {
namespace {

// The lines are drawn on whole pixels, so two sides are equal when they are so to within one.
constexpr double kOnePixel = kTwipsPerPixel;

// A figure of the diagram: the name label drawn round, and its outline, `sides` lines from
// `firstLine` on, each starting where the one before it ended, the last closing the figure.
struct Figure {
    const char* shape;
    const char* label;
    int firstLine;
    int sides;
};

// Both windows draw their four frames (Line1 to Line20) first, then the outlines in this order.
const Figure kSquare{"square", "Label10", 37, 4};
const Figure kRhombus{"rhombus", "Label8", 33, 4};
const Figure kIsosceles{"isosceles triangle", "Label2", 44, 3};
const Figure kEquilateral{"equilateral triangle", "Label4", 47, 3};
constexpr int kFirstOutline = 21;  // the trapezoid's first line; the connectors follow the triangles

struct Point {
    double x, y;
};

class ShapeOutlines : public UiTest, public ::testing::WithParamInterface<const char*> {
protected:
    ChildWindow* w = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        w = open(GetParam());
    }

    const LineDef& line(int number) const {
        const std::string name = numberedName("Line", number);
        for (const LineDef& l : w->lines())
            if (l.name == name) return l;
        ADD_FAILURE() << GetParam() << " has no " << name;
        static const LineDef none{};
        return none;
    }

    // The figure's corners in drawing order, after checking that its lines close round it.
    std::vector<Point> corners(const Figure& f) const {
        std::vector<Point> points;
        for (int k = 0; k < f.sides; ++k) {
            const LineDef& l = line(f.firstLine + k);
            const LineDef& next = line(f.firstLine + (k + 1) % f.sides);
            EXPECT_TRUE(l.x2 == next.x1 && l.y2 == next.y1)
                << f.shape << ": " << l.name << " ends where " << next.name << " starts";
            points.push_back({double(l.x1), double(l.y1)});
        }
        return points;
    }

    // The length of each side, in twips, from corner k to corner k + 1.
    std::vector<double> sides(const Figure& f) const {
        const std::vector<Point> p = corners(f);
        std::vector<double> lengths;
        for (size_t k = 0; k < p.size(); ++k) {
            const Point& a = p[k];
            const Point& b = p[(k + 1) % p.size()];
            lengths.push_back(std::hypot(b.x - a.x, b.y - a.y));
        }
        return lengths;
    }

    // The name stands inside its figure: the middle of its text inside the outline.
    void expectNameInside(const Figure& f) const {
        const QRect text = captionRect(w->label(f.label));
        const Point m{(text.left() + text.right() + 1) / 2.0 * kTwipsPerPixel,
                      (text.top() + text.bottom() + 1) / 2.0 * kTwipsPerPixel};
        const std::vector<Point> p = corners(f);
        bool inside = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > m.y) != (p[j].y > m.y) &&
                m.x < (p[j].x - p[i].x) * (m.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                inside = !inside;
        EXPECT_TRUE(inside) << f.shape << "'s name " << f.label;
    }
};

void expectAllEqual(const std::vector<double>& lengths, const char* shape) {
    for (double l : lengths)
        EXPECT_NEAR(l, lengths.front(), kOnePixel) << shape << " has sides of " << ::testing::PrintToString(lengths);
}

TEST_P(ShapeOutlines, TheSquaresSidesAreEqualAndMeetAtRightAngles) {
    expectAllEqual(sides(kSquare), kSquare.shape);
    const std::vector<Point> p = corners(kSquare);
    for (size_t k = 0; k < p.size(); ++k) {
        const Point& a = p[k];
        const Point& b = p[(k + 1) % p.size()];
        const Point& c = p[(k + 2) % p.size()];
        EXPECT_EQ((b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y), 0) << "corner " << k + 1;
    }
    expectNameInside(kSquare);
}

TEST_P(ShapeOutlines, TheRhombusHasFourEqualSides) {
    expectAllEqual(sides(kRhombus), kRhombus.shape);
    expectNameInside(kRhombus);
}

TEST_P(ShapeOutlines, TheEquilateralTriangleHasThreeEqualSides) {
    expectAllEqual(sides(kEquilateral), kEquilateral.shape);
    expectNameInside(kEquilateral);
}

// Its legs, the two sides that meet at the apex (its first corner), are equal: the apex stands
// above the middle of the base.
TEST_P(ShapeOutlines, TheIsoscelesTrianglesLegsAreEqual) {
    const std::vector<double> s = sides(kIsosceles);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0], s[2], kOnePixel) << "legs of " << s[0] << " and " << s[2];
    const std::vector<Point> p = corners(kIsosceles);
    EXPECT_EQ(p[1].y, p[2].y) << "a level base";
    EXPECT_NEAR(p[0].x, (p[1].x + p[2].x) / 2, kOnePixel / 2) << "the apex above the base's middle";
    expectNameInside(kIsosceles);
}

// No outline or connector runs through a caption's text, so none needs the gap the form leaves
// round a caption to stay off it.
TEST_P(ShapeOutlines, NoShapeLineCrossesACaption) {
    for (const LineDef& l : w->lines()) {
        if (std::stoi(l.name.substr(4)) < kFirstOutline) continue;  // the frames round their headings
        // The line as drawn, from the middle of its first pixel to the middle of its last.
        const QPointF a(px(l.x1) + 0.5, px(l.y1) + 0.5), b(px(l.x2) + 0.5, px(l.y2) + 0.5);
        for (const ControlDef& c : w->def().controls) {
            if (c.kind != Kind::Label) continue;
            const QRect text = captionRect(w->label(c.name));
            if (text.isEmpty()) continue;
            const QRectF box(text);
            bool crosses = false;
            for (int i = 0; i <= 1000 && !crosses; ++i) crosses = box.contains(a + (b - a) * (i / 1000.0));
            EXPECT_FALSE(crosses) << l.name << " (" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2
                                  << ") crosses \"" << c.caption << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShapeWindows, ShapeOutlines, ::testing::Values("Area", "Perimeter"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace calcora::testing
