// Frames, outlines and connector lines as numbered line segments.
#include "formulas/core/outlines.h"

#include <deque>
#include <string>

namespace calcora {

std::string_view lineName(int number) {
    static std::deque<std::string> names;  // a deque keeps earlier names where they are
    while (static_cast<int>(names.size()) < number) names.push_back("Line" + std::to_string(names.size() + 1));
    return names[static_cast<size_t>(number - 1)];
}

Outlines& Outlines::line(int x1, int y1, int x2, int y2) {
    lines_.push_back({lineName(static_cast<int>(lines_.size()) + 1), x1, y1, x2, y2});
    return *this;
}

Outlines& Outlines::frame(int left, int top, int right, int bottom, int gapFrom, int gapTo) {
    return line(left, top, gapFrom, top)
        .line(gapTo, top, right, top)
        .line(right, top, right, bottom)
        .line(right, bottom, left, bottom)
        .line(left, bottom, left, top);
}

Outlines& Outlines::polygon(std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        if (previous) line(previous->first, previous->second, p.first, p.second);
        previous = &p;
    }
    if (points.size() > 2) line(previous->first, previous->second, points.begin()->first, points.begin()->second);
    return *this;
}

Outlines& Outlines::box(int left, int top, int width, int height) {
    const int right = left + width, bottom = top + height;
    return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

}  // namespace calcora
