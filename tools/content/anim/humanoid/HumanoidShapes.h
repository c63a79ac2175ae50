#pragma once
// The shapes a humanoid is drawn with: points and directions of its poses, the joints a pose
// puts its limbs at, and a few outlined forms (discs, strokes, polygons, a spark).

#include <cairo.h>

#include <initializer_list>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::humanoid {

struct Point {
    double x = 0;
    double y = 0;
};

/// Where the joints of a pose fall, before the whole figure is turned or laid down.
struct HumanoidJoints {
    Point hip, neck, shoulder, head;
    Point elbowFront, handFront, elbowBack, handBack;
    Point kneeFront, footFront, kneeBack, footBack;
    Point weaponEnd;
    double headAngle = 0;
};

constexpr Colour WOOD{0.52, 0.34, 0.18};
constexpr Colour WHITE{1, 1, 1};
constexpr Colour SHADOW{0.08, 0.05, 0.08};

/// The unit vector of a pose's direction (0 down, a quarter turn forward).
Point dir(double angle);
Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, double k);
Point mid(Point a, Point b);
double length(Point a);
/// The angle cairo arcs use for a direction of the pose.
double arcAngle(double angle);

/// A shaded, outlined disc.
void circle(cairo_t* cr, Point at, double radius, const Colour& colour, double outline = OUTLINE_WIDTH);
/// A round-capped stroke.
void line(cairo_t* cr, Point a, Point b, double width, const Colour& colour);
void polygon(cairo_t* cr, std::initializer_list<Point> points, const Colour& colour);
/// A star of rays, for a hit.
void spark(cairo_t* cr, Point at, double radius, const Colour& colour);

} // namespace tq::content::anim::humanoid
