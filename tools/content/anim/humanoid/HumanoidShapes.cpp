/*
 * Point arithmetic in the pose's directions, and the basic forms drawn with cairo from such
 * points.
 */
#include "tools/content/anim/humanoid/HumanoidShapes.h"

#include <cmath>

namespace tq::content::anim::humanoid {

// Picture y grows downward, so 0 gives (0, 1) and a quarter turn (1, 0).
Point dir(double angle) {
    return {std::sin(angle), std::cos(angle)};
}
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
Point mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
double length(Point a) {
    return std::hypot(a.x, a.y);
}
// Cairo counts from forward towards down, the pose from down towards forward. Down becomes a
// quarter turn and forward 0, so a growing pose angle is a shrinking arc angle.
double arcAngle(double angle) {
    return M_PI / 2 - angle;
}

void circle(cairo_t* cr, Point at, double radius, const Colour& colour, double outline) {
    // Keeps cairo from joining the disc to an earlier current point with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * M_PI);
    fillShaded(cr, colour, outline);
}

void line(cairo_t* cr, Point a, Point b, double width, const Colour& colour) {
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> points, const Colour& colour) {
    cairo_new_path(cr);
    for (Point p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    fillShaded(cr, colour);
}

void spark(cairo_t* cr, Point at, double radius, const Colour& colour) {
    constexpr int RAYS = 10;
    glow(cr, at.x, at.y, radius * 1.6, colour.withAlpha(0.7));
    cairo_new_path(cr);
    for (int i = 0; i < RAYS * 2; ++i) {
        double angle = i * M_PI / RAYS + 0.2;
        // Long and short radii take turns, so the 20 corners make 10 rays.
        double r = i % 2 == 0 ? radius : radius * 0.35;
        cairo_line_to(cr, at.x + r * std::cos(angle), at.y + r * std::sin(angle));
    }
    cairo_close_path(cr);
    WHITE.mixed(colour, 0.3).use(cr);
    // The path is kept for the outline stroked next.
    cairo_fill_preserve(cr);
    colour.darker(0.2).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace tq::content::anim::humanoid
