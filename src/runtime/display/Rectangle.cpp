/*
 * Combines rectangles by comparing their edges and moves or grows them in place. Empty operands
 * are dealt with first, so their position has no effect on an intersection or a union.
 */
#include "runtime/display/Rectangle.h"

#include <algorithm>

namespace rt {

bool Rectangle::intersects(const Rectangle& o) const {
    return !intersection(o).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    if (isEmpty() || o.isEmpty())
        return {};
    double l = std::max(x, o.x);
    double t = std::max(y, o.y);
    double r = std::min(right(), o.right());
    double b = std::min(bottom(), o.bottom());
    // Rectangles that merely touch share nothing: spans 0 to 10 and 10 to 20 give l = r = 10.
    if (r <= l || b <= t)
        return {};
    return fromEdges(l, t, r, b);
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    if (o.isEmpty())
        return *this;
    if (isEmpty())
        return o;
    return fromEdges(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                     std::max(bottom(), o.bottom()));
}

// Negative amounts shrink, and may go past zero: width 4 with dx = -3 becomes -2, which isEmpty()
// counts as empty.
void Rectangle::inflate(double dx, double dy) {
    x -= dx;
    y -= dy;
    width += 2 * dx;
    height += 2 * dy;
}

void Rectangle::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

} // namespace rt
