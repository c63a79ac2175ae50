/*
 * Draws a funnel of turning rings of light that opens, spins and closes. The paint method turns
 * the phase into a scale and an alpha, and the frame number into an angle; paintBands then draws
 * the whole funnel from these three values, and in the closing phase a flash goes on top. The
 * angle doesn't depend on the phase, so the rings turn on evenly from one phase into the next.
 */
#include "tools/content/anim/effects/SwirlPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

// Must be at least 2, as paintBands divides by BANDS - 1 to spread the rings from bottom to top.
constexpr int BANDS = 5;
constexpr int BAND_PIECES = 24;
/// How far the swirl turns from one frame to the next, in radians.
constexpr double TURN_PER_FRAME = 0.85;
/// The flattening of the rings: they lie on the ground seen from the side.
constexpr double FLATTEN = 0.26;

/// A comet along an ellipse: bright at its head, fading along its tail.
void bandArc(cairo_t* cr, double y, double rx, double head, double length, double width, const Colour& colour,
             double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each piece is a stroke of its own because cairo holds one colour and width for a whole
    // stroke. A piece ends at the angle where the next begins, so the tail has no gaps.
    for (int i = 0; i < BAND_PIECES; ++i) {
        double k = i / double(BAND_PIECES);
        double a0 = head - length * k;
        double a1 = head - length * (k + 1.0 / BAND_PIECES);
        cairo_new_path(cr);
        cairo_move_to(cr, rx * std::cos(a0), y + rx * FLATTEN * std::sin(a0));
        cairo_line_to(cr, rx * std::cos(a1), y + rx * FLATTEN * std::sin(a1));
        Colour tone = colour.lighter(0.3 * (1 - k));
        cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, alpha * (1 - k));
        cairo_set_line_width(cr, width * (1 - 0.6 * k));
        cairo_stroke(cr);
    }
}

} // namespace

SwirlPainter::SwirlPainter()
    : EffectPainter({{"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"height", Kind::Number}},
                    {"open", "spin", "close"}) {}

void SwirlPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    EffectPhase phase = phaseOf(frame);
    double spin = frame.frame * TURN_PER_FRAME;
    double scale = 1;
    double alpha = 1;
    if (phase.name == "open") {
        // Both ramps end at 1, the values of the spin phase, so the change of phase doesn't show.
        scale = 0.25 + 0.75 * easeOut(phase.share());
        alpha = 0.4 + 0.6 * phase.share();
    } else if (phase.name == "close") {
        scale = 1 - 0.7 * easeIn(phase.share());
        alpha = 1 - 0.75 * phase.progress();
    }
    paintBands(cr, frame, scale, spin, alpha);
    if (phase.name == "close") {
        AddedLight light(cr);
        // Read again without the scale: the flash grows from 0.6 to 1.2 sizes while the funnel
        // shrinks to 0.3. The defaults for size and colour repeat those in paintBands and must
        // stay equal to them.
        double size = number(frame, "size", 120);
        lightBall(cr, 0, 0, size * 0.6 * (1 + phase.share()), {1, 1, 1, 1},
                  colour(frame, "colour", {0.6, 0.3, 1, 1}), bell(phase.share() * 0.9));
    }
}

void SwirlPainter::paintBands(cairo_t* cr, const FrameArt& frame, double scale, double spin,
                              double alpha) const {
    double size = number(frame, "size", 120) * scale;
    double height = number(frame, "height", 150) * scale;
    Colour rim = colour(frame, "colour", {0.6, 0.3, 1, 1});
    Colour core = colour(frame, "core", {0.9, 0.85, 1, 1});
    int s = seed(frame);
    AddedLight light(cr);
    lightOval(cr, 0, 0, size * 1.1, size * 0.4, 0, core, rim, 0.55 * alpha);
    lightOval(cr, 0, -height * 0.35, size * 0.7, height * 0.6, 0, rim.lighter(0.2), rim, 0.35 * alpha);
    for (int band = 0; band < BANDS; ++band) {
        double k = band / double(BANDS - 1);
        double y = size * 0.15 - height * k;
        // With size 120 at full scale, the radius widens from 54 at the bottom to 132 at the top.
        double rx = size * (0.45 + 0.65 * k);
        // Lower rings turn faster, 1.3 times the spin against 0.9 at the top, and the step of 1.7
        // radians keeps the heads from lining up.
        double head = spin * (1.3 - 0.4 * k) + band * 1.7;
        bandArc(cr, y, rx, head, 3.6, size * 0.09, rim, alpha);
        bandArc(cr, y, rx * 0.8, head + M_PI, 2.4, size * 0.06, core, alpha * 0.8);
    }
    for (int i = 0; i < 10; ++i) {
        double a = spin * 1.2 + 2 * M_PI * noise(s, i);
        // One noise value sets both radius and height, so a twinkle stays close to the wall of the
        // funnel.
        double k = noise(s, i + 20);
        double rx = size * (0.4 + 0.7 * k);
        twinkle(cr, rx * std::cos(a), size * 0.15 - height * k + rx * FLATTEN * std::sin(a), size * 0.07,
                core, alpha);
    }
    lightBall(cr, 0, 0, size * 0.35, {1, 1, 1, 1}, rim, alpha);
}

} // namespace tq::content::anim::effects
