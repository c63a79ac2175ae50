#pragma once
// The hand of the beast painters: the shared shapes of the sample art drawn in the units of a
// figure (a hundred to its height or its length), so that the outline keeps its width in pixels
// whatever the figure's size.

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::beasts {

struct Point {
    double x = 0;
    double y = 0;
};

/// Where a limb of two bones ends: from a root, each bone at its angle from straight down
/// (positive swings it forward, towards +x).
struct Joint {
    Point root;
    Point knee;
    Point end;

    static Joint of(Point root, double upper, double lower, double first, double second);
};

/// A point at a distance along an angle from straight down.
Point along(Point from, double length, double angle);

class BeastBrush {
public:
    /// Draws in a frame where one unit is `scale` pixels.
    BeastBrush(cairo_t* cr, double scale) : cr_(cr), scale_(scale) {}

    cairo_t* cr() const { return cr_; }
    double outline() const { return OUTLINE_WIDTH / scale_; }

    /// Fills the current path shaded and outlined.
    void fill(const Colour& colour) const;
    void fillFlat(const Colour& colour) const;
    void oval(Point centre, double rx, double ry, double angle, const Colour& colour) const;
    void bone(Point from, Point to, double w1, double w2, const Colour& colour) const;
    void joint(const Joint& limb, double w1, double w2, double w3, const Colour& colour) const;
    void shape(std::initializer_list<Point> points, const Colour& colour) const;
    /// A closed shape through the points with rounded corners.
    void blob(std::initializer_list<Point> points, const Colour& colour) const;
    /// A dark line of detail: a crease, a crack, a seam.
    void line(std::initializer_list<Point> points, double width, const Colour& colour) const;
    void eye(Point at, double radius, const Colour& iris, bool closed) const;
    /// A tongue of fire rising from its base, flickering by phase.
    void flame(Point base, double width, double height, double lean, double phase,
               const Colour& colour) const;
    void glow(Point at, double radius, const Colour& colour) const;
    /// A pale arc behind a striking fist or claw.
    void smear(Point centre, double radius, double from, double to, double width, const Colour& colour) const;
    /// A tapering curve through a cubic from a to d (b and c pull it), w1 wide at a and w2 at d:
    /// a tail, a trunk, a tendril.
    void taper(Point a, Point b, Point c, Point d, double w1, double w2, const Colour& colour) const;
    /// A white tooth or tusk pointing from root towards tip.
    void fang(Point root, Point tip, double width, const Colour& colour) const;

private:
    cairo_t* cr_;
    double scale_;
};

} // namespace tq::content::anim::beasts
