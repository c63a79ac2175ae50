/*
 * Paints one of three short scenes around a unit whose feet are at the origin, with negative y
 * pointing up. paint() turns the frame's phase into a time t and hands it to the painter for the
 * chosen style, which derives its growth, fading and movement from t. The helpers above it each
 * draw one shape at a given place and alpha and keep nothing between calls. Within a scene, the
 * solid shapes are painted first and the AddedLight object is created after them, so it covers
 * only what follows.
 */
#include "tools/content/anim/effects/MomentPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int MOMENT_SMOKE_PUFFS = 9;
constexpr int SMOKE_CROWN = 5;
constexpr int AFTERIMAGES = 3;
constexpr int MISS_ECHOES = 2;
constexpr int SPEED_LINES = 5;
constexpr int SOULS = 3;
constexpr int SWISHES = 3;
constexpr int SHIELD_SIDES = 6;
/// The last frame keeps a trace, so that no picture is empty.
constexpr double LAST_TRACE = 0.92;

// Draws the tail as five balls hanging below the head, then the head over them. Going down, the
// balls shrink from 0.61 to 0.25 of size and their alpha drops to 0 at the tip, while the sine
// bends the row sideways by sway.
void soul(cairo_t* cr, double x, double y, double size, double sway, const Colour& colour, double alpha) {
    for (int i = 1; i <= 5; ++i) {
        double k = i / 5.0;
        lightBall(cr, x + sway * size * std::sin(k * 3), y + size * 1.4 * k, size * (0.7 - 0.45 * k),
                  colour.lighter(0.4), colour, alpha * (1 - k) * 0.8);
    }
    lightBall(cr, x, y, size, WHITE, colour, alpha);
    for (int eye = -1; eye <= 1; eye += 2) {
        ellipsePath(cr, x + eye * size * 0.28, y - size * 0.05, size * 0.1, size * 0.15);
        cairo_set_source_rgba(cr, 0.15, 0.2, 0.35, 0.7 * alpha);
        cairo_fill(cr);
    }
}

// Only builds the path; the caller fills or strokes it. The first corner is at 90 degrees, so one
// corner points straight down and another straight up. After cairo_new_path there is no current
// point, and the first cairo_line_to therefore acts as a move.
void hexagon(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < SHIELD_SIDES; ++i) {
        double a = M_PI / 2 + 2 * M_PI * i / SHIELD_SIDES;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

/// The flattened puffs of a smoke cloud: lit from the upper left, darker underneath.
constexpr double SMOKE_SQUASH = 0.8;

void smokePuff(cairo_t* cr, double x, double y, double r, const Colour& smoke, double alpha) {
    if (alpha <= 0)
        return;
    ellipsePath(cr, x, y, r, r * SMOKE_SQUASH);
    // The small inner circle sits up and to the left of the centre, which moves the highlight
    // there. It must stay inside the outer circle: its offset of about 0.46 r plus its radius of
    // 0.1 r leaves room.
    cairo_pattern_t* fill = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, r * 0.1, x, y, r);
    Colour lit = smoke.lighter(0.4);
    Colour deep = smoke.darker(0.3);
    cairo_pattern_add_color_stop_rgba(fill, 0, lit.r, lit.g, lit.b, 0.95 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 0.65, smoke.r, smoke.g, smoke.b, 0.85 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 0.9, deep.r, deep.g, deep.b, 0.6 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, deep.r, deep.g, deep.b, 0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this releases only the one made by the create
    // call.
    cairo_pattern_destroy(fill);
}

void groundShadow(cairo_t* cr, double rx, double ry, double alpha) {
    ellipsePath(cr, 0, 0, rx, ry);
    // The gradient is a circle of radius rx under a much flatter ellipse, so the shadow fades out
    // towards its left and right ends and hardly at all towards its upper and lower edges.
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(fill, 0, OUTLINE.r, OUTLINE.g, OUTLINE.b, alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, OUTLINE.r, OUTLINE.g, OUTLINE.b, 0);
    // Saving and restoring gives the caller back the source colour it had before the shadow.
    cairo_save(cr);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(fill);
}

/// A sickle of wind bulging forward (to the right) around (x, y): painted, with a dark edge so
/// that it reads on a light sky as well as on a dark one.
void crescent(cairo_t* cr, double x, double y, double reach, double thickness, const Colour& tone,
              const Colour& edge, double alpha) {
    if (alpha <= 0.01)
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, x - reach * 0.5, y - reach * 0.55);
    cairo_curve_to(cr, x + reach * 0.45, y - reach * 0.45, x + reach * 0.45, y + reach * 0.45,
                   x - reach * 0.5, y + reach * 0.55);
    // The way back joins the same two end points, which makes the tips sharp. Its control points
    // lie 2.5 thickness further left, and a cubic curve follows such a shift by three quarters at
    // its middle, so the sickle is about 1.9 thickness wide there.
    cairo_curve_to(cr, x + reach * 0.45 - thickness * 2.5, y + reach * 0.3,
                   x + reach * 0.45 - thickness * 2.5, y - reach * 0.3, x - reach * 0.5, y - reach * 0.55);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x - reach * 0.5, y, x + reach * 0.4, y);
    cairo_pattern_add_color_stop_rgba(fill, 0, tone.r, tone.g, tone.b, 0.2 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 0.7, tone.r, tone.g, tone.b, 0.9 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, 1, 1, 1, alpha);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.85 * alpha);
    cairo_stroke(cr);
}

/// A soft standing shape the height of a unit, its feet at (x, 0), leaning by lean (radians):
/// the blur that a body leaves when it moves faster than the eye.
void afterimage(cairo_t* cr, double x, double lift, double size, double lean, const Colour& tone,
                const Colour& edge, double alpha) {
    double height = lift * 1.9;
    double half = size * 0.24;
    cairo_save(cr);
    // Moving to the feet before rotating makes the shape lean about its feet instead of sliding
    // over the ground. A negative lean tips the head to the left.
    cairo_translate(cr, x, 0);
    cairo_rotate(cr, lean);
    cairo_new_path(cr);
    cairo_move_to(cr, -half * 0.8, 0);
    cairo_curve_to(cr, -half * 1.1, -height * 0.45, -half, -height * 0.75, -half * 0.45, -height * 0.8);
    // The arc runs from the lower left over the top to the lower right, leaving the neck open, so
    // body and head form one outline. With a lift of 110 the height is 209 and the head's centre
    // is 184 above the ground.
    cairo_arc(cr, 0, -height * 0.88, half * 0.45, M_PI * 0.75, M_PI * 2.25);
    cairo_curve_to(cr, half, -height * 0.75, half * 1.1, -height * 0.45, half * 0.8, 0);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(-half, 0, half, 0);
    cairo_pattern_add_color_stop_rgba(fill, 0, tone.r, tone.g, tone.b, 0);
    cairo_pattern_add_color_stop_rgba(fill, 0.6, tone.r, tone.g, tone.b, 0.6 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, tone.r, tone.g, tone.b, 0.9 * alpha);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.5 * alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

MomentPainter::MomentPainter()
    : EffectPainter({{"style", Kind::Word, {"death", "miss", "shield"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"lift", Kind::Number}},
                    {}) {}

void MomentPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    // Where share() reaches 1, t stops at 0.92, so the time ranges below that end at 1 are never
    // quite finished.
    double t = LAST_TRACE * phaseOf(frame).share();
    // Any word other than miss or shield ends up as a death, the same as when the style is left
    // out.
    std::string style = word(frame, "style", "death");
    if (style == "miss")
        paintMiss(cr, frame, t);
    else if (style == "shield")
        paintShield(cr, frame, t);
    else
        paintDeath(cr, frame, t);
}

void MomentPainter::paintDeath(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 90);
    Colour smoke = colour(frame, "colour", {0.55, 0.5, 0.5, 1});
    Colour spirit = colour(frame, "core", {0.6, 0.85, 1, 1});
    int s = seed(frame);
    // The cloud has its full spread at t = 0.56, while the fading starts at 0.3, so the smoke is
    // already thinning as it finishes growing.
    double puff = easeOut(clamp01(t * 1.8));
    double fade = 1 - easeIn(clamp01((t - 0.3) / 0.7));
    groundShadow(cr, size * (0.5 + 0.9 * puff), size * 0.16, 0.35 * fade);
    // The lower puffs roll out along the ground and rest on it; the upper ones billow up from
    // the middle and drift higher as they thin.
    for (int i = 0; i < MOMENT_SMOKE_PUFFS; ++i) {
        // Maps i = 0, 4, 8 to k = -1, 0, 1. The count must stay above 1, or the division is by
        // zero.
        double k = (i / double(MOMENT_SMOKE_PUFFS - 1)) * 2 - 1;
        double r = size * (0.3 + 0.14 * noise(s, i)) * (0.45 + 0.75 * puff) * (1 - 0.3 * k * k);
        double x = k * size * (0.35 + 0.85 * puff);
        // Raising the centre by the squashed radius puts the lower edge of the puff exactly on y =
        // 0, whatever its size.
        smokePuff(cr, x, -r * SMOKE_SQUASH, r, smoke, fade);
    }
    for (int i = 0; i < SMOKE_CROWN; ++i) {
        double k = (i / double(SMOKE_CROWN - 1)) * 2 - 1;
        // The offsets 30 and 40 keep these noise draws apart from each other and from the indices
        // 0 to 8 used by the lower puffs.
        double r = size * (0.26 + 0.12 * noise(s, i + 40)) * (0.35 + 0.75 * puff);
        double x = k * size * 0.45 * (0.5 + 0.5 * puff);
        double y = -size * (0.45 + 0.25 * noise(s, i + 30)) * puff - size * 0.35 * t - r * SMOKE_SQUASH;
        smokePuff(cr, x, y, r, smoke, fade * 0.9);
    }
    AddedLight light(cr);
    for (int i = 0; i < SOULS; ++i) {
        double start = 0.15 + 0.15 * i;
        // The souls set off at t = 0.15, 0.3 and 0.45, and each one's remaining time is stretched
        // to 0..1. At t = 0.92 the last has reached k = 0.47 / 0.55 = 0.85.
        double k = clamp01((t - start) / (1 - start));
        if (k <= 0)
            continue;
        double x = size * (i - 1) * 0.45;
        double y = -size * (0.6 + 2.2 * easeOut(k));
        soul(cr, x + 10 * std::sin(k * 6 + i), y, size * 0.24, std::sin(k * 5 + i), spirit,
             bell(k * 0.8 + 0.2));
    }
}

void MomentPainter::paintMiss(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 110);
    Colour tone = colour(frame, "colour", {0.75, 0.9, 1, 1});
    double lift = number(frame, "lift", 110);
    double fade = 1 - easeIn(clamp01((t - 0.25) / 0.75));
    Colour edge = tone.mixed({0.1, 0.25, 0.55, 1}, 0.7);
    // The body that slipped aside leaves fading copies of itself behind, leaning away.
    for (int i = AFTERIMAGES; i >= 1; --i) {
        double lag = i / double(AFTERIMAGES);
        double shift = -size * (0.12 + 0.22 * easeOut(t)) * i;
        afterimage(cr, shift, lift, size, -0.1 * lag, tone, edge, 0.75 * (1 - 0.7 * lag) * (1 - t));
    }
    // Swift arcs where the blow passed through empty air, each trailed by its own echoes.
    for (int i = 0; i < SWISHES; ++i) {
        // Each arc starts 0.1 of t after the one above it. They arrive at t = 0.67, 0.77 and 0.87,
        // so the last one still completes before t stops at 0.92.
        double k = clamp01(t * 1.5 - i * 0.15);
        double y = -lift + (i - 1) * size * 0.38;
        double sweep = easeOut(k);
        // The echoes go first, at 0.15 and 0.3 of the alpha, and the main arc is painted over
        // them. The clamp below holds an echo at the starting point until the sweep has got ahead
        // of it.
        for (int echo = MISS_ECHOES; echo >= 0; --echo) {
            double back = echo * 0.12;
            double alpha = fade * (echo == 0 ? 1 : 0.45 * (1 - echo / double(MISS_ECHOES + 1)));
            crescent(cr, -size * 0.9 + size * 1.9 * clamp01(sweep - back), y, size * (0.55 - 0.08 * i),
                     size * 0.11 * (1 - 0.15 * i), tone, edge, alpha);
        }
    }
    AddedLight light(cr);
    for (int i = 0; i < SPEED_LINES; ++i) {
        // The noise seed is the constant 7 and not the frame's seed, so the lines have the same
        // layout in each miss.
        double y = -lift + size * 0.6 * (noise(7, i) - 0.5) * 2;
        double x = -size * 0.4 + size * 1.4 * easeOut(t) - size * 0.5 * noise(7, i + 10);
        double length = size * (0.4 + 0.4 * noise(7, i + 20));
        lightOval(cr, x - length / 2, y, length / 2, 2.5, 0, WHITE, tone, 0.8 * fade);
    }
}

void MomentPainter::paintShield(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 90);
    Colour tone = colour(frame, "colour", {0.45, 0.8, 1, 1});
    Colour core = colour(frame, "core", {0.95, 1, 1, 1});
    double lift = number(frame, "lift", 110);
    int s = seed(frame);
    // The shield is fully open at t = 1/3, just before it starts to fade at 0.35.
    double open = easeOut(clamp01(t * 3));
    double fade = 1 - easeIn(clamp01((t - 0.35) / 0.65));
    double r = size * (0.7 + 0.3 * open);
    Colour edge = tone.darker(0.55);
    hexagon(cr, 0, -lift, r);
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.35 * fade);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 9);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.8 * fade);
    cairo_stroke(cr);
    AddedLight light(cr);
    lightBall(cr, 0, -lift, r * 1.2, core, tone, 0.5 * fade);
    hexagon(cr, 0, -lift, r);
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.25 * fade);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.95 * fade);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < SHIELD_SIDES; ++i) {
        // The half step aims the small hexagons at the middles of the big one's sides, at 120
        // degrees, 180 and so on. Those sides are 0.87 r from the centre and the cells reach about
        // 0.7 r, so they stay inside.
        double a = M_PI / 2 + 2 * M_PI * (i + 0.5) / SHIELD_SIDES;
        hexagon(cr, r * 0.48 * std::cos(a), -lift + r * 0.48 * std::sin(a), r * 0.26);
        cairo_set_source_rgba(cr, core.r, core.g, core.b,
                              0.6 * fade * bell(clamp01(t * 2 + noise(s, i) * 0.5)));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The outer ring grows to 1.6 r and is gone at t = 0.67, its line thinning from 5 to 1 on the
    // way.
    double ripple = clamp01(t * 1.5);
    hexagon(cr, 0, -lift, r * (1 + 0.6 * ripple));
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.8 * (1 - ripple));
    cairo_set_line_width(cr, 4 * (1 - ripple) + 1);
    cairo_stroke(cr);
    // The alpha reaches 0 at the same t = 0.35 that ends the test, so the flash goes out without a
    // jump. Change both numbers together.
    if (t < 0.35)
        starShape(cr, 0, -lift, 4, size * (1.3 - t), size * 0.1, 0, WHITE, tone, 1 - t / 0.35);
}

} // namespace tq::content::anim::effects
