/*
 * Draws the dial as full as the frame's place in its animation says. The dark shade and outline
 * come first and the glowing strokes after them, since added light can only brighten. An empty
 * dial stops after the dark part, a partly filled one gets an arc with a bright hand, and a full
 * one gets a closed ring with a halo.
 */
#include "tools/content/anim/effects/DialPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr double TOP = -M_PI / 2;
constexpr double SHADE_ALPHA = 0.62;

} // namespace

DialPainter::DialPainter()
    : EffectPainter({{"colour", Kind::Colour}, {"core", Kind::Colour}, {"size", Kind::Number}}, {}) {}

void DialPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    double r = number(frame, "size", 40);
    Colour tone = colour(frame, "colour", {1, 0.75, 0.25, 1});
    Colour core = colour(frame, "core", {1, 0.97, 0.8, 1});
    int frames = static_cast<int>(frame.animation.frameArt.size());
    // Frames count from 1, so frame 3 of 5 gives 2 / 4 = 0.5 and a sweep that ends at the bottom.
    // A single frame counts as full, which also avoids a division by zero.
    double filled = frames > 1 ? (frame.frame - 1) / double(frames - 1) : 1;
    double sweep = TOP + 2 * M_PI * filled;
    if (filled < 1) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, r, sweep, TOP + 2 * M_PI);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.08, SHADE_ALPHA);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r - 2, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, OUTLINE.r, OUTLINE.g, OUTLINE.b, 0.8);
    cairo_stroke(cr);
    if (filled <= 0)
        return;
    AddedLight light(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r - 2, TOP, sweep);
        Colour c = pass == 0 ? tone : core;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, pass == 0 ? 0.8 : 1);
        cairo_set_line_width(cr, pass == 0 ? 7 : 2.5);
        cairo_stroke(cr);
    }
    if (filled < 1) {
        // The hand of the sweep: a bright edge between the ready part and the shaded rest.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, (r - 2) * std::cos(sweep), (r - 2) * std::sin(sweep));
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.9);
        cairo_stroke(cr);
        twinkle(cr, (r - 2) * std::cos(sweep), (r - 2) * std::sin(sweep), 9, tone, 1);
        return;
    }
    // The halo goes past the dial's size: ringLight's widest stroke is 9 * 2.2 = 19.8, so at r =
    // 40 it reaches 40 + 4 + 9.9 = 53.9.
    ringLight(cr, 0, 0, r + 4, r + 4, 9, tone, 0.6);
    ringLight(cr, 0, 0, r + 2, r + 2, 4, core, 0.9);
}

} // namespace tq::content::anim::effects
