#pragma once
// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty. The mutating operations apply
// their step after what the matrix already does, so identity(), scale(), rotate(), translate()
// read in the order the steps happen.

#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Afterwards this matrix does what it did, then what `then` does.
    void concat(const Matrix& then);
    /// Becomes its inverse; a matrix that cannot be inverted becomes one that maps everything to
    /// its translation's opposite with no scale, so that callers never divide by zero.
    void invert();
    Matrix inverted() const;
    void identity() { *this = Matrix{}; }
    void scale(double sx, double sy);
    void rotate(double radians);
    void translate(double dx, double dy);
    /// Scale, then rotate, then translate, built anew.
    void createBox(double sx, double sy, double radians = 0, double dx = 0, double dy = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// The bounding box of the transformed corners.
    Rectangle transformRect(const Rectangle& r) const;

    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return *this == Matrix{}; }
    /// No rotation or skew: the axes stay axes (mirroring allowed).
    bool isAxisAligned() const { return b == 0 && c == 0; }
    bool operator==(const Matrix& o) const = default;

    /// `first`, then `then`.
    static Matrix product(const Matrix& first, const Matrix& then);
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
};

} // namespace rt
