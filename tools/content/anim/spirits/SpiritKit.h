#pragma once
// The shapes and the timing that the spirit bodies share: smooth outlines through a few points,
// tapering tubes for necks, tails and serpents, eyes, the ground shadow of what hovers, and the
// curves by which every body breathes, lunges, charges and falls.

#include <cairo.h>

#include <cmath>

#include <vector>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/UnitMotion.h"

namespace tq::content::anim {

/// The height of the layout that a spirit body is drawn in, in its own units.
constexpr double LAYOUT_HEIGHT = 100;
constexpr double DEGREE = M_PI / 180;

struct Point {
    double x = 0;
    double y = 0;
};

/// A closed path through the points, rounded between them.
void smoothClosedPath(cairo_t* cr, const std::vector<Point>& points);
/// A closed path of straight edges through the points.
void polygonPath(cairo_t* cr, const std::vector<Point>& points);
/// A tube along the spine, widths[i] wide at spine[i], round at the head end and shaded.
void tube(cairo_t* cr, const std::vector<Point>& spine, const std::vector<double>& widths,
          const Colour& colour);
/// The points of a quadratic curve from a through the control c to b.
std::vector<Point> curvePoints(Point a, Point c, Point b, int count);
/// Points along the same curve a fixed distance apart from a, the last one at b, so that a chain of
/// beads keeps touching however far the curve is drawn out.
std::vector<Point> curvePointsApart(Point a, Point c, Point b, double apart);
/// An eye looking right: white, iris, pupil and glint.
void eye(cairo_t* cr, double x, double y, double radius, const Colour& iris);
/// A burning eye of light with no white.
void glowingEye(cairo_t* cr, double x, double y, double radius, const Colour& colour);
/// Keeps what follows above the ground line, as the ground hides whatever of a lying or sliding
/// body would sink below it; call it before scaling.
void clipBelowGround(cairo_t* cr);
/// Three lines of wind left behind a body on the move, starting at (x, y) and running back from
/// it; cycle (0 to 1) slides them along so that they stream past over a loop.
void windStreaks(cairo_t* cr, double cycle, double x, double y);
/// The soft shadow on the ground under a body, width wide, above the origin.
void groundShadow(cairo_t* cr, double width, double strength = 0.28);

/// Motion curves, all from UnitMotion.
/// The pose that the bird-legged, serpent and scorpion bodies share: where the frame stands in
/// its loop, its breath, the lunge and gathering of a strike or cast, and its fall.
struct SpiritPose {
    UnitMotion::Kind kind = UnitMotion::Other;
    double cycle = 0;
    double breath = 0;
    double lunge = 0;
    double charge = 0;
    double fall = 0;
    /// On the action frame of an attack, or of a skill.
    bool strike = false;
    bool cast = false;

    static SpiritPose of(const FrameArt& frame);
};

namespace pose {

/// Of a looping segment: where the frame stands in the cycle, 0 up to (not reaching) 1, so that
/// the frame after the last is the first again.
double cycle(const FrameArt& frame);
/// Of idle_1: -1 to 1, rising and falling once a loop.
double breath(const FrameArt& frame);
/// Of an attack or skill: -0.5 on the wind-up, 1 at the action frame, back to 0 at the end.
double lunge(double strike);
/// Of an attack or skill: the power gathering, 0 at the start, 1 at the action frame, fading.
double charge(double strike);
/// Of dead_1: 0 at the recoil of the first frame, 1 lying on the last.
double fall(const UnitMotion& motion);

} // namespace pose

} // namespace tq::content::anim
