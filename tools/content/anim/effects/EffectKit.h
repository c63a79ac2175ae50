#pragma once
// The hand of the effects: lights that add up, star bursts, rays, rings, sparks and painted
// letters. Lights are drawn with the additive operator, so that where two overlap the picture
// grows brighter, as fire and magic do.

#include <cairo.h>

#include <string_view>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::effects {

/// The white of hot cores, flashes and sparks.
constexpr Colour WHITE{1, 1, 1, 1};

/// A repeatable number in [0, 1) for a seed and an index: the scatter of debris and sparks.
double noise(int seed, int index);
double clamp01(double t);
double easeOut(double t);
double easeIn(double t);
/// 0 at both ends, 1 in the middle.
double bell(double t);

/// Draws the lights that follow with the additive operator until the scope ends.
class AddedLight {
public:
    explicit AddedLight(cairo_t* cr);
    ~AddedLight();
    AddedLight(const AddedLight&) = delete;
    AddedLight& operator=(const AddedLight&) = delete;

private:
    cairo_t* cr_;
};

/// A ball of light: white-hot core, coloured body, fading rim.
void lightBall(cairo_t* cr, double x, double y, double radius, const Colour& core, const Colour& rim,
               double alpha);
/// The same light squeezed to an ellipse, turned by angle.
void lightOval(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Colour& core,
               const Colour& rim, double alpha);
/// A star of sharp points filled from core to rim.
void starShape(cairo_t* cr, double x, double y, int points, double outer, double inner, double rotation,
               const Colour& core, const Colour& rim, double alpha);
/// Tapered rays out from (x, y), their lengths scattered by the seed.
void rays(cairo_t* cr, int seed, int count, double x, double y, double from, double to, double width,
          double rotation, const Colour& colour, double alpha);
/// An elliptical ring of light.
void ringLight(cairo_t* cr, double x, double y, double rx, double ry, double width, const Colour& colour,
               double alpha);
/// A ring painted over (not added), in a deepened tone with a dark edge: drawn beneath a ring of
/// light, it keeps the ring visible on a pale background.
void paintedRing(cairo_t* cr, double x, double y, double rx, double ry, double width, const Colour& colour,
                 double alpha);
/// A soft oval of colour painted over, beneath added light, for the same reason.
void tintOval(cairo_t* cr, double x, double y, double rx, double ry, const Colour& colour, double alpha);
/// A four-pointed twinkle.
void twinkle(cairo_t* cr, double x, double y, double size, const Colour& colour, double alpha);
/// A flame tongue rising from (x, y), height h, width w, swaying by sway (-1 to 1).
void flameTongue(cairo_t* cr, double x, double y, double w, double h, double sway, const Colour& core,
                 const Colour& rim, double alpha);
/// A fat arrow pointing down, painted and outlined.
void arrowDown(cairo_t* cr, double x, double y, double size, const Colour& colour, double alpha);

/// Bold painted letters centred on cx with their top at top: a dark outline, then a fill
/// shaded from face (top) to shade (bottom). Returns the width of the text.
double paintedText(cairo_t* cr, std::string_view text, double cx, double top, double size, const Colour& face,
                   const Colour& shade, double alpha);

} // namespace tq::content::anim::effects
