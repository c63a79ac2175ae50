#pragma once
// An axis-aligned area given by its top-left corner and its size, in some coordinate space.
// A rectangle with no positive width or height is empty: it contains nothing and a union skips it.

#include "runtime/display/Point.h"

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }

    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    /// Left and top edges inside, right and bottom edges outside.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& o) const;
    /// The common area, or an empty rectangle when there is none.
    Rectangle intersection(const Rectangle& o) const;
    /// The smallest rectangle holding both; an empty side is left out.
    Rectangle unionWith(const Rectangle& o) const;
    void inflate(double dx, double dy);
    void offset(double dx, double dy);

    bool operator==(const Rectangle& o) const = default;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
};

} // namespace rt
