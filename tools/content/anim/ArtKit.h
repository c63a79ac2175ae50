#pragma once
// The shared hand of the sample art: warm flat-painted shapes with a dark outline and a shaded
// gradient, lit from the upper left. Every painter draws with these, so that units, effects and
// icons look like one game.

#include <cairo.h>

#include <cmath>

#include <string_view>

namespace tq::content::anim {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// "#rrggbb" or "#rrggbbaa"; throws ArtError otherwise.
    static Colour parse(std::string_view text);
    Colour mixed(const Colour& other, double amount) const;
    Colour lighter(double amount) const { return mixed({1, 1, 1, a}, amount); }
    Colour darker(double amount) const { return mixed({0, 0, 0, a}, amount); }
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

/// A whole turn, in radians.
constexpr double TAU = 2 * M_PI;

/// From a to b as t goes from 0 to 1.
constexpr double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
/// A smooth start and stop: 0 at or below 0, 1 at or above 1, easing in and out between.
constexpr double ease(double t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

/// The outline of everything: a dark warm brown.
constexpr Colour OUTLINE{0.16, 0.10, 0.07, 1};
constexpr double OUTLINE_WIDTH = 2.5;

/// Fills the current path with a gradient from the lit to the shaded side of the colour across
/// the path's extent, then strokes it with the outline; the path is consumed.
void fillShaded(cairo_t* cr, const Colour& colour, double outline = OUTLINE_WIDTH);
/// An ellipse path centred on (x, y), turned by angle (radians).
void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);
/// A limb from (x1, y1) to (x2, y2), round at both ends, w1 wide at the first end and w2 at the
/// second, shaded and outlined.
void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double w1, double w2,
          const Colour& colour);
/// A soft round light that fades to nothing at its radius, added without an outline.
void glow(cairo_t* cr, double x, double y, double radius, const Colour& colour);

} // namespace tq::content::anim
