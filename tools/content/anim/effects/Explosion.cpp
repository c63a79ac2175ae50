/*
 * Draws one moment of a burst from its progress and its look. Nothing is kept between calls, and
 * the scatter comes from the look's seed, so the same arguments give the same picture. Layers go
 * from back to front: smoke, a painted tint and ring, then the added lights of the fireball,
 * flash, ring and debris.
 */
#include "tools/content/anim/effects/Explosion.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

/// The share of the burst during which the flash and its rays show.
constexpr double FLASH_SHARE = 0.4;
constexpr int SMOKE_PUFFS = 7;

void smoke(cairo_t* cr, double x, double y, double t, const ExplosionLook& look) {
    // Smoke without alpha would leave no mark, so its gradients are not built at all.
    if (look.smoke.a <= 0)
        return;
    // Smoke starts at t = 0.15, is densest halfway through the rest, at 0.575, and is gone again
    // at 1.
    double alpha = bell(clamp01((t - 0.15) / 0.85)) * look.smoke.a;
    for (int i = 0; i < SMOKE_PUFFS; ++i) {
        // Each puff gets its own seventh of the circle and the noise shifts it only within that
        // sector, so that puffs neither bunch up nor look evenly spaced.
        double a = 2 * M_PI * (i + noise(look.seed, i + 40)) / SMOKE_PUFFS;
        double d = look.size * (0.25 + 0.55 * easeOut(t));
        double r = look.size * (0.22 + 0.25 * t) * (0.7 + 0.5 * noise(look.seed, i + 50));
        double px = x + d * std::cos(a);
        // y grows downward, so subtracting makes the smoke rise with t.
        double py = y + d * std::sin(a) * 0.7 - look.size * 0.35 * t;
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        // The inner point sits up and to the left, which lights the puff from there; the outer
        // stop has alpha 0, so no hard edge shows.
        cairo_pattern_t* fill = cairo_pattern_create_radial(px - r * 0.3, py - r * 0.3, 0, px, py, r);
        Colour lit = look.smoke.lighter(0.25);
        cairo_pattern_add_color_stop_rgba(fill, 0, lit.r, lit.g, lit.b, alpha);
        cairo_pattern_add_color_stop_rgba(fill, 1, look.smoke.r, look.smoke.g, look.smoke.b, 0);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
}

void debris(cairo_t* cr, double x, double y, double t, const ExplosionLook& look) {
    double alpha = 1 - easeIn(t);
    for (int i = 0; i < look.debris; ++i) {
        double a = 2 * M_PI * (i + noise(look.seed, i)) / look.debris;
        // On the ground the angles run from -0.08 to -0.92 of a half turn, all above the horizon,
        // since negative angles point up.
        if (look.grounded)
            a = -M_PI * (0.08 + 0.84 * noise(look.seed, i + 7));
        double speed = 0.6 + 0.7 * noise(look.seed, i + 20);
        double d = look.size * (0.2 + 1.15 * speed * easeOut(t));
        double px = x + d * std::cos(a);
        // The fall grows with the square of t: a quarter of its full 1.4 sizes at t = 0.5, all of
        // it at 1.
        double py = y + d * std::sin(a) + (look.grounded ? look.size * 1.4 * t * t : 0);
        double r = look.size * 0.06 * (0.7 + noise(look.seed, i + 30)) * (1 - 0.5 * t);
        lightBall(cr, px, py, r * 2.6, look.core, look.rim, alpha);
        double tail = look.size * 0.18 * (1 - t);
        cairo_new_path(cr);
        cairo_move_to(cr, px, py);
        // The tail points back along the throw, whatever the fall has added, and shrinks to
        // nothing at t = 1.
        cairo_line_to(cr, px - tail * std::cos(a), py - tail * std::sin(a));
        cairo_set_line_width(cr, r);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, look.rim.r, look.rim.g, look.rim.b, alpha * 0.7);
        cairo_stroke(cr);
    }
}

} // namespace

void explosion(cairo_t* cr, double x, double y, double t, const ExplosionLook& look) {
    t = clamp01(t);
    smoke(cr, x, y, t, look);
    // The swelling is complete at t = 0.625, while the fading goes on to the end.
    double swell = easeOut(clamp01(t * 1.6));
    double fade = 1 - easeIn(t);
    double wave = look.size * (0.35 + 1.0 * easeOut(t));
    double squash = look.grounded ? 0.35 : 1;
    // The burst's colour and its shock ring are first painted over, so that the added light
    // on top keeps its hue on a pale background.
    double body = look.size * (0.45 + 0.6 * swell);
    tintOval(cr, x, y, body, body, look.rim, fade * 0.8);
    // The added 1 keeps the painted ring from thinning to nothing as t nears 1.
    paintedRing(cr, x, y, wave, wave * squash, look.size * 0.05 * (1 - t) + 1, look.rim,
                fade * 0.6 * (1 - t));
    // The additive operator stays on to the end of the function, debris included, so anything that
    // must cover what lies beneath belongs above this line.
    AddedLight light(cr);
    lightBall(cr, x, y, look.size * (0.45 + 0.6 * swell), look.rim.lighter(0.2), look.rim, fade * 0.9);
    lightBall(cr, x, y, look.size * (0.5 + 0.3 * swell) * (1 - 0.6 * t), look.core, look.rim.lighter(0.4),
              fade);
    if (t < FLASH_SHARE) {
        // Falls from 1 at the start to 0 just as the branch ends, so the flash does not vanish
        // with a jump; at t = 0.1 it is 0.75.
        double flash = 1 - t / FLASH_SHARE;
        rays(cr, look.seed, 12, x, y, look.size * 0.2, look.size * (0.9 + 0.6 * t), look.size * 0.07, t,
             look.core, flash);
        starShape(cr, x, y, 6, look.size * 0.7 * (0.6 + t), look.size * 0.18, t * 2, {1, 1, 1, 1}, look.core,
                  flash);
    }
    // Uses the same radii as the painted ring, so that the two lie on each other.
    ringLight(cr, x, y, wave, wave * squash, look.size * 0.07 * (1 - t), look.rim.lighter(0.3), fade * 0.8);
    debris(cr, x, y, t, look);
}

} // namespace tq::content::anim::effects
