#include "tools/content/anim/effects/MomentPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr Colour WHITE{1, 1, 1, 1};
constexpr int SMOKE_PUFFS = 9;
constexpr int SOULS = 3;
constexpr int SWISHES = 3;
constexpr int SHIELD_SIDES = 6;
/// The last frame keeps a trace, so that no picture is empty.
constexpr double LAST_TRACE = 0.92;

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

void hexagon(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < SHIELD_SIDES; ++i) {
        double a = M_PI / 2 + 2 * M_PI * i / SHIELD_SIDES;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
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
    double t = LAST_TRACE * phaseOf(frame).share();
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
    double puff = easeOut(clamp01(t * 1.8));
    double fade = 1 - easeIn(clamp01((t - 0.3) / 0.7));
    for (int i = 0; i < SMOKE_PUFFS; ++i) {
        double k = (i / double(SMOKE_PUFFS - 1)) * 2 - 1;
        double r = size * (0.35 + 0.2 * noise(s, i)) * (0.4 + 0.8 * puff);
        double x = k * size * (0.4 + 0.7 * puff);
        double y = -r * 0.7 - size * 0.9 * noise(s, i + 30) * (1 - 0.5 * k * k) * puff - size * 0.3 * t;
        ellipsePath(cr, x, y, r, r * 0.85);
        cairo_pattern_t* fill = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r);
        Colour lit = smoke.lighter(0.35);
        cairo_pattern_add_color_stop_rgba(fill, 0, lit.r, lit.g, lit.b, 0.9 * fade);
        cairo_pattern_add_color_stop_rgba(fill, 0.7, smoke.r, smoke.g, smoke.b, 0.75 * fade);
        cairo_pattern_add_color_stop_rgba(fill, 1, smoke.r, smoke.g, smoke.b, 0);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
    AddedLight light(cr);
    for (int i = 0; i < SOULS; ++i) {
        double start = 0.15 + 0.15 * i;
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
    double fade = 1 - easeIn(t);
    AddedLight light(cr);
    for (int i = 0; i < SWISHES; ++i) {
        double k = clamp01(t * 1.4 - i * 0.12);
        double y = -lift + (i - 1) * size * 0.32;
        double head = -size + size * 2.2 * easeOut(k);
        double length = size * (0.9 + 0.4 * (1 - k));
        cairo_new_path(cr);
        cairo_move_to(cr, head, y);
        cairo_curve_to(cr, head - length * 0.3, y - size * 0.12, head - length * 0.7, y - size * 0.1,
                       head - length, y + size * 0.05);
        cairo_pattern_t* streak = cairo_pattern_create_linear(head, y, head - length, y);
        cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, fade);
        cairo_pattern_add_color_stop_rgba(streak, 0.3, tone.r, tone.g, tone.b, 0.8 * fade);
        cairo_pattern_add_color_stop_rgba(streak, 1, tone.r, tone.g, tone.b, 0);
        cairo_set_source(cr, streak);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, size * (0.13 - 0.03 * i));
        cairo_stroke(cr);
        cairo_pattern_destroy(streak);
    }
    lightOval(cr, size * 0.6 * easeOut(t), -lift, size * 0.5, size * 0.25, 0, WHITE, tone, 0.4 * fade);
}

void MomentPainter::paintShield(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 90);
    Colour tone = colour(frame, "colour", {0.45, 0.8, 1, 1});
    Colour core = colour(frame, "core", {0.95, 1, 1, 1});
    double lift = number(frame, "lift", 110);
    int s = seed(frame);
    double open = easeOut(clamp01(t * 3));
    double fade = 1 - easeIn(clamp01((t - 0.35) / 0.65));
    double r = size * (0.7 + 0.3 * open);
    AddedLight light(cr);
    lightBall(cr, 0, -lift, r * 1.2, core, tone, 0.5 * fade);
    hexagon(cr, 0, -lift, r);
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.25 * fade);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.95 * fade);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < SHIELD_SIDES; ++i) {
        double a = M_PI / 2 + 2 * M_PI * (i + 0.5) / SHIELD_SIDES;
        hexagon(cr, r * 0.48 * std::cos(a), -lift + r * 0.48 * std::sin(a), r * 0.26);
        cairo_set_source_rgba(cr, core.r, core.g, core.b,
                              0.6 * fade * bell(clamp01(t * 2 + noise(s, i) * 0.5)));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    double ripple = clamp01(t * 1.5);
    hexagon(cr, 0, -lift, r * (1 + 0.6 * ripple));
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 0.8 * (1 - ripple));
    cairo_set_line_width(cr, 4 * (1 - ripple) + 1);
    cairo_stroke(cr);
    if (t < 0.35)
        starShape(cr, 0, -lift, 4, size * (1.3 - t), size * 0.1, 0, WHITE, tone, 1 - t / 0.35);
}

} // namespace tq::content::anim::effects
