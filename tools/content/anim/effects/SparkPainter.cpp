/*
 * Draws a short burst around the origin in one of four styles. The paint method turns the frame's
 * place in the animation into a time t, and the style word picks the method that reads its own
 * numbers and colours, each with defaults of its own. Size scales positions and lengths, and y
 * grows downwards, so rising things have a falling y. Star and splash share the flare and fade
 * curves; heal and sparkle fade by curves of their own.
 */
#include "tools/content/anim/effects/SparkPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int SPLAT_POINTS = 7;

constexpr Colour SPARK_GOLD{1, 0.72, 0.2, 1};
/// The share of a spark's frames in which it flares; it fades over the rest.
constexpr double FLARE_SHARE = 0.3;
// In sizes per unit of t squared: at t = 0.5 a drop of blood has fallen 0.4 sizes below its
// straight path.
constexpr double GRAVITY = 1.6;
constexpr double SPARK_LAST_TRACE = 0.9;

// Rises until FLARE_SHARE and then holds 1. As paint stops t at 0.9, the rise fills the first
// third of the animation's share, 0.3 / 0.9.
double flare(double t) {
    return t < FLARE_SHARE ? easeOut(t / FLARE_SHARE) : 1.0;
}

double fade(double t) {
    return t < FLARE_SHARE ? 1.0 : 1 - easeIn((t - FLARE_SHARE) / (1 - FLARE_SHARE));
}

void plusSign(cairo_t* cr, double x, double y, double s, const Colour& colour, double alpha) {
    cairo_new_path(cr);
    // Half the thickness of an arm, so arms are 0.36 of the full span. The twelve corners make one
    // outline, which leaves no seams where the arms cross.
    double a = s * 0.18;
    cairo_move_to(cr, x - a, y - s / 2);
    cairo_line_to(cr, x + a, y - s / 2);
    cairo_line_to(cr, x + a, y - a);
    cairo_line_to(cr, x + s / 2, y - a);
    cairo_line_to(cr, x + s / 2, y + a);
    cairo_line_to(cr, x + a, y + a);
    cairo_line_to(cr, x + a, y + s / 2);
    cairo_line_to(cr, x - a, y + s / 2);
    cairo_line_to(cr, x - a, y + a);
    cairo_line_to(cr, x - s / 2, y + a);
    cairo_line_to(cr, x - s / 2, y - a);
    cairo_line_to(cr, x - a, y - a);
    cairo_close_path(cr);
    fillShaded(cr, colour.withAlpha(alpha), 2);
}

/// A drop of blood flying along angle: a round head and a tail drawn out behind it.
void droplet(cairo_t* cr, double x, double y, double r, double angle, const Colour& blood) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, -r * 0.8, r, -r * 2, r * 0.3, -r * 3.2, 0);
    cairo_curve_to(cr, -r * 2, -r * 0.3, -r * 0.8, -r, 0, -r);
    cairo_close_path(cr);
    // Cairo keeps the path through the restore, so the drop stays turned while fillShaded works in
    // the caller's axes and not in those of the drop.
    cairo_restore(cr);
    fillShaded(cr, blood, 1.4);
}

} // namespace

// Styles use the entries differently. The rays entry counts rays and twinkles in a star, drops in
// a splash and twinkles in a sparkle; heal doesn't read it, and splash doesn't read the core.
SparkPainter::SparkPainter()
    : EffectPainter({{"style", Kind::Word, {"star", "splash", "heal", "sparkle"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"rays", Kind::Number}},
                    {}) {}

void SparkPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    // The last frame keeps a last trace of light: a picture is never empty.
    double t = SPARK_LAST_TRACE * phaseOf(frame).share();
    std::string style = word(frame, "style", "star");
    if (style == "splash")
        paintSplash(cr, frame, t);
    else if (style == "heal")
        paintHeal(cr, frame, t);
    else if (style == "sparkle")
        paintSparkle(cr, frame, t);
    else
        paintStar(cr, frame, t);
}

void SparkPainter::paintStar(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 60);
    Colour rim = colour(frame, "colour", SPARK_GOLD);
    Colour core = colour(frame, "core", {1, 0.98, 0.85, 1});
    int count = static_cast<int>(number(frame, "rays", 10));
    int s = seed(frame);
    double f = flare(t);
    double a = fade(t);
    AddedLight light(cr);
    lightBall(cr, 0, 0, size * (0.5 + 0.6 * f), core, rim, a * 0.8);
    rays(cr, s, count, 0, 0, size * 0.15, size * (0.7 + 0.7 * t), size * 0.09, t * 0.4, core, a);
    starShape(cr, 0, 0, 4, size * (0.5 + 0.6 * f) * (1 - 0.4 * t), size * 0.12, t * 0.6, WHITE, core, a);
    // A second star, turned by 45 degrees, fills the gaps between the points of the first. It is
    // scaled by the flare alone, without the first one's base of 0.5, so it comes out later.
    starShape(cr, 0, 0, 4, size * 0.55 * f * (1 - 0.5 * t), size * 0.1, M_PI / 4 + t * 0.6, WHITE, rim,
              a * 0.8);
    ringLight(cr, 0, 0, size * (0.3 + 0.9 * t), size * (0.3 + 0.9 * t), size * 0.05 * (1 - t), rim, a * 0.7);
    for (int i = 0; i < count; ++i) {
        // The offsets 300 and 400 give angle and distance separate noise values; they stay
        // separate for up to 100 twinkles.
        double angle = 2 * M_PI * noise(s, i + 300);
        double d = size * (0.3 + 1.1 * easeOut(t)) * (0.6 + 0.5 * noise(s, i + 400));
        twinkle(cr, d * std::cos(angle), d * std::sin(angle), size * 0.1 * (1 - 0.5 * t), rim, a);
    }
}

void SparkPainter::paintSplash(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 50);
    Colour blood = colour(frame, "colour", {0.72, 0.05, 0.06, 1});
    int count = static_cast<int>(number(frame, "rays", 12));
    int s = seed(frame);
    double a = fade(t);
    double r0 = size * 0.5 * (1 - 0.7 * t) * flare(t);
    // Leaves out the splat while it is too small to show, as at the start of the flare. With size
    // 50 it is largest near t = 0.3, with r0 at about 19.8.
    if (r0 > 1) {
        // The splat where the blow landed: a ragged star, not a disc.
        cairo_new_path(cr);
        for (int i = 0; i < SPLAT_POINTS * 2; ++i) {
            double angle = M_PI * i / SPLAT_POINTS;
            // Even corners reach out by a random length and odd ones fall back to 0.45 of r0,
            // which gives the seven ragged points.
            double r = i % 2 == 0 ? r0 * (0.9 + 0.5 * noise(s, i + 40)) : r0 * 0.45;
            cairo_line_to(cr, r * std::cos(angle), r * 0.8 * std::sin(angle));
        }
        cairo_close_path(cr);
        fillShaded(cr, blood.withAlpha(a), 1.8);
    }
    // Drops start a quarter of the way out, so the first frame already shows them apart.
    double reach = 0.25 + 0.75 * t;
    for (int i = 0; i < count; ++i) {
        // Spreads the drops over the upper half, and turns each third one by 45 degrees to break
        // up the fan. Noise of 0.5 sends a drop straight up, or to the upper right if it is one of
        // those turned.
        double angle = -M_PI * (0.05 + 0.9 * noise(s, i)) + (i % 3 == 0 ? M_PI * 0.25 : 0);
        double speed = size * (0.8 + 0.9 * noise(s, i + 10));
        double x = speed * std::cos(angle) * reach * 1.4;
        double y = speed * std::sin(angle) * reach * 1.4 + size * GRAVITY * t * t;
        double r = size * 0.1 * (0.6 + noise(s, i + 20)) * (1 - 0.4 * t);
        double vx = std::cos(angle);
        // The fall grows with t squared, so its speed grows with 2t. A drop launched straight up
        // has vy = -1 + 3.2t and tips over at about t = 0.31, head first towards the ground.
        double vy = std::sin(angle) + GRAVITY * t * 2;
        droplet(cr, x, y, r, std::atan2(vy, vx), blood.withAlpha(a));
    }
}

void SparkPainter::paintHeal(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 60);
    Colour green = colour(frame, "colour", {0.35, 0.95, 0.4, 1});
    Colour core = colour(frame, "core", {0.9, 1, 0.85, 1});
    int s = seed(frame);
    // Unlike fade, this has no plateau: the heal begins to pale from its first frame.
    double a = 1 - easeIn(t);
    {
        AddedLight light(cr);
        lightOval(cr, 0, 0, size * (0.7 + 0.4 * flare(t)), size * 0.9, 0, core, green, 0.7 * a * flare(t));
        for (int i = 0; i < 8; ++i) {
            double x = size * (noise(s, i) - 0.5) * 1.6;
            double y = size * (0.6 - 1.8 * std::fmod(t + noise(s, i + 5), 1.0));
            twinkle(cr, x, y, size * 0.1, green, a);
        }
    }
    // The crosses are painted after the light's scope has closed. The middle one is larger and
    // 0.25 sizes higher than its neighbours, and the three rise together.
    for (int i = 0; i < 3; ++i) {
        double x = size * (i - 1) * 0.55;
        double y = size * (0.3 - 1.3 * t) - size * 0.25 * (i % 2);
        plusSign(cr, x, y, size * (i == 1 ? 0.55 : 0.38) * (0.6 + 0.4 * flare(t)), green, a);
    }
}

void SparkPainter::paintSparkle(cairo_t* cr, const FrameArt& frame, double t) const {
    double size = number(frame, "size", 60);
    Colour rim = colour(frame, "colour", {0.4, 0.85, 1, 1});
    Colour core = colour(frame, "core", {0.9, 1, 1, 1});
    int count = static_cast<int>(number(frame, "rays", 14));
    int s = seed(frame);
    // The argument runs from 0.15 to 0.915, so the curve is entered after its start and left
    // before its end.
    double a = bell(t * 0.85 + 0.15);
    // Oval and ring are laid down twice in the same place, first as paint and then as light; a
    // change to one pair belongs in the other too.
    tintOval(cr, 0, -size * 0.4, size * 0.55, size * 1.2, rim, a * 0.8);
    paintedRing(cr, 0, size * 0.6, size * (0.9 - 0.3 * t), size * 0.25, size * 0.05, rim, a);
    AddedLight light(cr);
    lightOval(cr, 0, -size * 0.4, size * 0.55, size * 1.2, 0, core, rim, a * 0.5);
    ringLight(cr, 0, size * 0.6, size * (0.9 - 0.3 * t), size * 0.25, size * 0.05, rim, a);
    for (int i = 0; i < count; ++i) {
        double angle = 2 * M_PI * (i / double(count) + t * 0.8);
        // Each twinkle climbs from the ring at 0.6 sizes below the origin to 1.4 above, circling
        // inwards, and then wraps to the bottom. A count of zero skips the loop, so the division
        // by count isn't reached.
        double rise = std::fmod(noise(s, i) + t, 1.0);
        double r = size * (0.9 - 0.5 * rise);
        double x = r * std::cos(angle);
        double y = size * 0.6 - size * 2 * rise + r * 0.25 * std::sin(angle);
        twinkle(cr, x, y, size * 0.12 * (1 - 0.4 * rise), rim, a * (1 - rise * 0.6));
    }
}

} // namespace tq::content::anim::effects
