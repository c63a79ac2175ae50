/*
 * Composes, inverts and applies affine transforms. scale() and rotate() go through concat() and
 * product(), which put the new step after the existing ones, while translate() gets the same
 * result by adding to tx and ty alone.
 */
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace rt {

// The translation of m passes through n's linear part: moving by 5, then doubling, gives tx = 5 *
// 2 + 0 = 10.
Matrix Matrix::product(const Matrix& m, const Matrix& n) {
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d,          m.c * n.a + m.d * n.c,
            m.c * n.b + m.d * n.d, m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty};
}

void Matrix::concat(const Matrix& then) {
    *this = product(*this, then);
}

void Matrix::invert() {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) {
        *this = {1, 0, 0, 1, -tx, -ty};
        return;
    }
    Matrix m{d / det, -b / det, -c / det, a / det, 0, 0};
    // The new translation undoes the old one as seen through the inverted linear part: a = 2, tx =
    // 10 become 0.5 and -5, so 3 goes to 16 and back to 3.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    *this = m;
}

Matrix Matrix::inverted() const {
    Matrix m = *this;
    m.invert();
    return m;
}

void Matrix::scale(double sx, double sy) {
    concat({sx, 0, 0, sy, 0, 0});
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    concat({cs, sn, -sn, cs, 0, 0});
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::createBox(double sx, double sy, double radians, double dx, double dy) {
    identity();
    scale(sx, sy);
    rotate(radians);
    translate(dx, dy);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                  transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    // Turning or mirroring can make any corner the outermost one, so all four are compared.
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rt = std::max(rt, q.x);
        bt = std::max(bt, q.y);
    }
    return Rectangle::fromEdges(l, t, rt, bt);
}

} // namespace rt
