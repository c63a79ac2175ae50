#pragma once
// A position or an offset in some display object's coordinate space.

#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const = default;

    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

} // namespace rt
