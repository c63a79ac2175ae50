/*
 * Paints a floating orb from back to front: the halo, the shaded ball, the light inside it, the
 * front half of a turning band, a highlight and a moving twinkle. The shapes share the centre
 * height cy and the radius r, and the movement comes from the position within the current phase.
 */
#include "tools/content/anim/effects/OrbPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int RUNES = 8;
/// The light that the halo keeps at its edge, so that the picture reaches the whole halo.
constexpr double ORB_HALO_EDGE = 0.08;

} // namespace

OrbPainter::OrbPainter()
    : EffectPainter({{"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"halo", Kind::Number},
                     {"lift", Kind::Number}},
                    {}) {}

void OrbPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    double r = number(frame, "size", 34);
    double halo = number(frame, "halo", 50);
    // The lift is negated because y grows downwards; a lift of 8 puts the centre at y = -8.
    double cy = -number(frame, "lift", 8);
    Colour gem = colour(frame, "colour", {0.3, 0.7, 1, 1});
    Colour core = colour(frame, "core", {1, 0.85, 0.35, 1});
    EffectPhase phase = phaseOf(frame);
    double cycle = static_cast<double>(phase.step) / phase.steps;
    {
        // The braces end the added light before the ball is painted, so the ball covers the halo
        // instead of being lit by it.
        AddedLight light(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, halo, 0, 2 * M_PI);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, cy, r * 0.6, 0, cy, halo);
        cairo_pattern_add_color_stop_rgba(glow, 0, core.r, core.g, core.b, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1, core.r, core.g, core.b, ORB_HALO_EDGE);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    ellipsePath(cr, 0, cy, r, r);
    fillShaded(cr, gem, 3);
    {
        AddedLight light(cr);
        lightBall(cr, 0, cy, r * 0.7, {1, 1, 1, 1}, gem.lighter(0.3), 0.7);
    }
    for (int i = 0; i < RUNES; ++i) {
        // In one cycle each rune moves only an eighth of a turn, to where its neighbour began, so
        // the loop closes without a jump.
        double a = 2 * M_PI * (i / double(RUNES) + cycle / RUNES);
        double depth = std::sin(a);
        // A negative sine is the far side of the band, which the ball hides. The nearer a rune is
        // to the front, the larger and brighter it gets.
        if (depth < 0)
            continue;
        double x = r * 0.95 * std::cos(a);
        double y = cy + r * 0.25 * std::sin(a) + r * 0.05;
        starShape(cr, x, y, 4, 3 + 4 * depth, 1.5, 0, {1, 1, 0.9, 1}, core, 0.6 + 0.4 * depth);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, cy + r * 0.05);
    cairo_scale(cr, 1, 0.25);
    cairo_arc(cr, 0, 0, r * 0.97, 0, M_PI);
    // The path outlives the restore but the flattening doesn't, so the band is stroked with an
    // even width of 3.
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.9);
    cairo_stroke(cr);
    ellipsePath(cr, -r * 0.38, cy - r * 0.42, r * 0.22, r * 0.12, -0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    AddedLight light(cr);
    twinkle(cr, r * 0.8 * std::cos(2 * M_PI * cycle), cy - r * 0.9, 7, core, 0.9);
}

} // namespace tq::content::anim::effects
