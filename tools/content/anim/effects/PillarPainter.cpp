/*
 * Paints effects that stand on the ground at the origin and reach upwards into negative y: ice
 * spikes, fire, a beam, falling bolts or an arrival circle. paint() picks one by the style word,
 * and that painter reads its own defaults and turns the frame's phase into growth and fading. Only
 * the ice looks at the phase names; the others use just the numbers. Where solid and light shapes
 * are mixed, the life of an AddedLight object decides which drawing calls it covers, so moving a
 * declaration changes the picture.
 */
#include "tools/content/anim/effects/PillarPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int ICE_SPIKES = 7;
constexpr int FIRE_TONGUES = 11;
constexpr int RUNE_MARKS = 12;
constexpr int STRIKE_BOLTS = 3;
constexpr int IMPACT_POINTS = 8;

// One spike before growth is applied: x is the middle of its foot, and lean is positive to the
// right. crystal() uses lean as a sideways slope, while paintIce() also uses it as an angle in
// radians when the ice breaks.
struct Spike {
    double x;
    double height;
    double width;
    double lean;
};

Spike iceSpike(int seed, int i, double size, double height) {
    // With seven spikes k is (i - 3) / 3, running from -1 through 0 to 1. The count must stay
    // above 1, or this divides by zero.
    double k = (i - (ICE_SPIKES - 1) / 2.0) / ((ICE_SPIKES - 1) / 2.0);
    double tall = height * (1 - 0.55 * std::abs(k)) * (0.8 + 0.3 * noise(seed, i));
    // The middle spike is upright and the widest, and the outer ones lean outwards. With size 90
    // the widths go from 28.8 in the middle to 19.8 at the ends, and the feet span -67.5 to 67.5.
    return {k * size * 0.75, tall, size * (0.32 - 0.1 * std::abs(k)), k * 0.35};
}

void crystal(cairo_t* cr, const Spike& spike, double grown, const Colour& ice, double alpha) {
    double h = spike.height * grown;
    // A spike less than 2 high is left out, which also covers one that hasn't started to grow.
    if (h < 2)
        return;
    double tipX = spike.x + spike.lean * h * 0.5;
    double w = spike.width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, spike.x - w, 0);
    // The shoulders lie at 0.78 of the height and are shifted by less than the tip, so the spike
    // bends along its lean. Everything scales with h except the width, so a growing spike keeps
    // the breadth of its foot.
    cairo_line_to(cr, spike.x - w * 0.8 + spike.lean * h * 0.35, -h * 0.78);
    cairo_line_to(cr, tipX, -h);
    cairo_line_to(cr, spike.x + w * 0.8 + spike.lean * h * 0.35, -h * 0.78);
    cairo_line_to(cr, spike.x + w, 0);
    cairo_close_path(cr);
    fillShaded(cr, ice.withAlpha(alpha * 0.88), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, spike.x - w * 0.25, -2);
    cairo_line_to(cr, tipX - w * 0.1, -h * 0.92);
    cairo_set_line_width(cr, w * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6 * alpha);
    cairo_stroke(cr);
}

/// A shaft of holy light falling from the sky to y = bottom: painted in its colour with a
/// darker edge beneath the added glow, so that it stays golden on a pale sky; a spearhead
/// leads it until it lands.
void strikeBolt(cairo_t* cr, double x, double top, double bottom, double w, bool landed, const Colour& core,
                const Colour& rim, double alpha) {
    Colour edge = rim.darker(0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.25, top);
    cairo_line_to(cr, x + w * 0.25, top);
    cairo_line_to(cr, x + w, bottom);
    cairo_line_to(cr, x - w, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(x, top, x, bottom);
    cairo_pattern_add_color_stop_rgba(shaft, 0, rim.r, rim.g, rim.b, 0);
    cairo_pattern_add_color_stop_rgba(shaft, 0.35, rim.r, rim.g, rim.b, 0.75 * alpha);
    cairo_pattern_add_color_stop_rgba(shaft, 1, rim.r, rim.g, rim.b, alpha);
    cairo_set_source(cr, shaft);
    // The path is kept so that the same outline can be stroked with the edge gradient. Both
    // gradients start transparent at the top, so the shaft has no visible upper end.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shaft);
    cairo_pattern_t* line = cairo_pattern_create_linear(x, top, x, bottom);
    cairo_pattern_add_color_stop_rgba(line, 0, edge.r, edge.g, edge.b, 0);
    cairo_pattern_add_color_stop_rgba(line, 0.4, edge.r, edge.g, edge.b, 0.7 * alpha);
    cairo_pattern_add_color_stop_rgba(line, 1, edge.r, edge.g, edge.b, 0.9 * alpha);
    cairo_set_source(cr, line);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(line);
    // The spearhead's point runs 2.2 w ahead of bottom. It is dropped on landing, when bottom is
    // at ground level and the point would stick out below it.
    if (!landed) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, bottom + w * 2.2);
        cairo_line_to(cr, x + w * 1.3, bottom);
        cairo_line_to(cr, x, bottom - w * 1.2);
        cairo_line_to(cr, x - w * 1.3, bottom);
        cairo_close_path(cr);
        fillShaded(cr, rim.lighter(0.3), 2.5);
    }
    // Lasts until the function returns, so the next bolt's solid shaft is painted without it.
    AddedLight light(cr);
    lightOval(cr, x, (top + bottom) / 2, w * 0.55, (bottom - top) / 2, 0, WHITE, core, alpha);
    lightBall(cr, x, bottom, w * 2.2, core, rim, alpha * 0.8);
}

/// The burnt ring that the light leaves on the ground.
void scorch(cairo_t* cr, double r, const Colour& rim, double alpha) {
    Colour burnt = rim.darker(0.6);
    ellipsePath(cr, 0, 0, r * 1.3, r * 0.32);
    // The gradient is round while the ellipse is flat, so the mark fades out to the left and right
    // but is still strongly coloured at its upper and lower edges.
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 1.3);
    cairo_pattern_add_color_stop_rgba(fill, 0, rim.r, rim.g, rim.b, 0.7 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 0.6, burnt.r, burnt.g, burnt.b, 0.55 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, burnt.r, burnt.g, burnt.b, 0);
    cairo_save(cr);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(fill);
}

} // namespace

PillarPainter::PillarPainter()
    : EffectPainter({{"style", Kind::Word, {"ice", "fire", "light", "strike", "arrival"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"height", Kind::Number}},
                    {"rise", "hold", "fall"}) {}

void PillarPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    // An unknown word falls through to the light pillar, which is also the default.
    std::string style = word(frame, "style", "light");
    if (style == "ice")
        paintIce(cr, frame);
    else if (style == "fire")
        paintFire(cr, frame);
    else if (style == "strike")
        paintStrike(cr, frame);
    else if (style == "arrival")
        paintArrival(cr, frame);
    else
        paintLight(cr, frame);
}

void PillarPainter::paintIce(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 90);
    double height = number(frame, "height", 190);
    Colour ice = colour(frame, "colour", {0.55, 0.85, 1, 1});
    Colour core = colour(frame, "core", {0.9, 0.98, 1, 1});
    int s = seed(frame);
    EffectPhase phase = phaseOf(frame);
    // Outside the rise the ice counts as fully grown, and outside the fall as unbroken, so the
    // hold needs no case of its own.
    double grown = phase.name == "rise" ? easeOut(phase.share()) : 1;
    double broken = phase.name == "fall" ? phase.share() : 0;
    {
        AddedLight light(cr);
        lightOval(cr, 0, 0, size * 1.3, size * 0.35, 0, core, ice, 0.8 * (1 - broken * 0.7));
        lightOval(cr, 0, -height * 0.4 * grown, size * 0.9, height * 0.55 * grown, 0, ice, ice,
                  0.35 * (1 - broken));
    }
    for (int i = 0; i < ICE_SPIKES; ++i) {
        Spike spike = iceSpike(s, i, size, height);
        // Outer spikes come up later. The middle one is complete when grown is 0.77, while one at
        // 0.75 of size starts only at 0.17. At grown = 1 that one gets 1.3 - 0.225 = 1.075, so the
        // clamp lets it finish too.
        double own = clamp01(grown * 1.3 - 0.3 * std::abs(spike.x) / size);
        if (broken <= 0) {
            crystal(cr, spike, own, ice, 1);
            continue;
        }
        cairo_save(cr);
        double fall = broken * broken;
        // Cairo applies these to the spike in reverse: it is squashed, then turned, then moved.
        // The turn is about the origin and not the spike's own foot, so the outer feet also swing
        // downwards. Squaring the drop makes it start slowly.
        cairo_translate(cr, spike.x * broken * 0.6, size * 0.3 * fall);
        cairo_rotate(cr, spike.lean * broken);
        cairo_scale(cr, 1, 1 - 0.6 * broken);
        crystal(cr, spike, own, ice, 1 - 0.8 * broken);
        cairo_restore(cr);
    }
    AddedLight light(cr);
    for (int i = 0; i < 8; ++i) {
        double x = size * 1.6 * (noise(s, i + 50) - 0.5);
        double y = -height * grown * noise(s, i + 60);
        // During the hold the noise gives each glint its own place in the bell curve, and the
        // remainder wraps it round, so they sparkle in turn. In the other phases the brightness is
        // steady.
        double glint = phase.name == "hold" ? bell(std::fmod(phase.share() + noise(s, i), 1)) : 0.5;
        twinkle(cr, x + broken * x, y + broken * size * 0.5, size * 0.11, core, glint);
    }
}

void PillarPainter::paintFire(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 130);
    double height = number(frame, "height", 150);
    Colour flame = colour(frame, "colour", {1, 0.4, 0.08, 1});
    Colour core = colour(frame, "core", {1, 0.92, 0.5, 1});
    int s = seed(frame);
    EffectPhase phase = phaseOf(frame);
    double cycle = static_cast<double>(phase.step) / phase.steps;
    // Declared before anything is drawn, so the whole fire is made of added light.
    AddedLight light(cr);
    lightOval(cr, 0, -height * 0.1, size * 1.3, size * 0.4, 0, core, flame, 0.9);
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < FIRE_TONGUES; ++i) {
            // The second layer is shifted by half a gap, so its tongues stand between those of the
            // first. It is shorter, at 0.7 of the height, and takes the plain core colour.
            double k = (i + 0.5 * layer) / (FIRE_TONGUES - 1) * 2 - 1;
            // The wave passes through one full period per cycle, so the flames meet their starting
            // shape again. With height 150, a middle tongue of the first layer moves between 82.5
            // and 142.5.
            double wave = std::sin(2 * M_PI * (cycle + noise(s, i + 10 * layer)));
            double h = height * (1 - 0.45 * k * k) * (0.75 + 0.2 * wave) * (layer ? 0.7 : 1);
            flameTongue(cr, k * size, size * 0.08, size * 0.32, h, 0.35 * wave,
                        layer ? core : core.mixed(flame, 0.3), flame, layer ? 1 : 0.85);
        }
    }
    for (int i = 0; i < 10; ++i) {
        // Each spark climbs from 0.4 to 1.2 of the height and then wraps to the bottom. Its alpha
        // is 1 - rise, so it has faded out by the time it jumps back.
        double rise = std::fmod(cycle + noise(s, i + 40), 1.0);
        double x = size * 2 * (noise(s, i + 30) - 0.5);
        lightBall(cr, x, -height * (0.4 + 0.8 * rise), 5, core, flame, 1 - rise);
    }
}

void PillarPainter::paintLight(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 70);
    double height = number(frame, "height", 320);
    Colour rim = colour(frame, "colour", {1, 0.85, 0.4, 1});
    Colour core = colour(frame, "core", {1, 1, 0.9, 1});
    int s = seed(frame);
    // For a progress of 0 to 1 this gives 0.04 to 0.94, so the first frame already shows some beam
    // and the last keeps a trace of the ring.
    double t = 0.04 + 0.9 * phaseOf(frame).progress();
    double open = easeOut(clamp01(t * 3));
    double fade = 1 - easeIn(clamp01((t - 0.5) / 0.5));
    // This is half the beam's width. It opens from 0.3 of size to all of it by t = 1/3, and after
    // 0.6 it narrows towards half.
    double width = size * (0.3 + 0.7 * open) * (1 - 0.5 * easeIn(clamp01((t - 0.6) / 0.4)));
    double top = height * open;
    AddedLight light(cr);
    lightOval(cr, 0, 0, size * 1.6 * open, size * 0.45 * open, 0, core, rim, fade);
    cairo_new_path(cr);
    cairo_rectangle(cr, -width, -top, width * 2, top);
    // The gradient runs across the beam and is transparent at both sides, which hides the
    // rectangle's upright edges.
    cairo_pattern_t* beam = cairo_pattern_create_linear(-width, 0, width, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, rim.r, rim.g, rim.b, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0.35, rim.r, rim.g, rim.b, 0.6 * fade);
    cairo_pattern_add_color_stop_rgba(beam, 0.5, core.r, core.g, core.b, fade);
    cairo_pattern_add_color_stop_rgba(beam, 0.65, rim.r, rim.g, rim.b, 0.6 * fade);
    cairo_pattern_add_color_stop_rgba(beam, 1, rim.r, rim.g, rim.b, 0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    lightOval(cr, 0, -top, width * 1.2, size * 0.5, 0, core, rim, fade * 0.6);
    ringLight(cr, 0, 0, size * (0.6 + 1.4 * t), size * (0.6 + 1.4 * t) * 0.3, 5, rim, 1 - t);
    for (int i = 0; i < 14; ++i) {
        double rise = std::fmod(t * 1.5 + noise(s, i), 1.0);
        double x = size * 1.4 * (noise(s, i + 10) - 0.5);
        twinkle(cr, x, -top * rise, size * 0.14 * (1 - rise * 0.5), rim, fade * (1 - rise));
    }
}

void PillarPainter::paintStrike(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 110);
    double height = number(frame, "height", 360);
    Colour rim = colour(frame, "colour", {1, 0.8, 0.3, 1});
    Colour core = colour(frame, "core", {1, 1, 0.92, 1});
    int s = seed(frame);
    double t = phaseOf(frame).share();
    // The impact starts at t = 0.28 and is full at 0.91. It has its own timing and doesn't follow
    // the bolts' reach, so changing one leaves the other where it is.
    double hit = clamp01(t * 1.6 - 0.45);
    if (hit > 0)
        scorch(cr, size * (0.5 + 0.8 * hit), rim, hit);
    for (int i = 0; i < STRIKE_BOLTS; ++i) {
        double x = size * (i - 1) * 0.6 + size * 0.2 * (noise(s, i) - 0.5);
        // The bolts set off a little over 0.11 of t apart and touch the ground at about t = 0.45,
        // 0.57 and 0.68. At reach = 1 the lower end is at y = 0 and the spearhead goes.
        double reach = clamp01(t * 2.2 - i * 0.25);
        if (reach > 0)
            strikeBolt(cr, x, -height, -height + height * reach, size * 0.16 * (1.2 - 0.5 * t), reach >= 1,
                       core, rim, 1 - 0.45 * t);
    }
    if (hit <= 0)
        return;
    double burst = size * (0.45 + 0.6 * hit);
    cairo_new_path(cr);
    for (int i = 0; i < IMPACT_POINTS * 2; ++i) {
        double a = -M_PI / 2 + M_PI * i / IMPACT_POINTS;
        // Sixteen points, 22.5 degrees apart and starting straight up, alternate between a long
        // ray of uneven length and a fixed notch at 0.32 of the burst, which makes an
        // eight-pointed star.
        double r = i % 2 == 0 ? burst * (0.75 + 0.35 * noise(s, i + 10)) : burst * 0.32;
        cairo_line_to(cr, r * std::cos(a), -size * 0.12 + r * 0.7 * std::sin(a));
    }
    cairo_close_path(cr);
    fillShaded(cr, rim.withAlpha(0.95 * (1 - 0.35 * t)), 2.5);
    AddedLight light(cr);
    lightOval(cr, 0, -size * 0.12, burst * 0.6, burst * 0.4, 0, WHITE, core, hit);
    rays(cr, s, 10, 0, -size * 0.1, size * 0.2, size * (0.6 + 0.8 * hit), size * 0.06, 0, core,
         hit * (1 - 0.4 * t));
}

void PillarPainter::paintArrival(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 110);
    double height = number(frame, "height", 260);
    Colour rim = colour(frame, "colour", {0.4, 0.85, 1, 1});
    Colour core = colour(frame, "core", {0.92, 1, 1, 1});
    int s = seed(frame);
    double t = 0.04 + 0.9 * phaseOf(frame).progress();
    double open = easeOut(clamp01(t * 2.5));
    double fade = 1 - easeIn(clamp01((t - 0.4) / 0.6));
    // The argument reaches 1 at t = 0.71 and is held there, so the shaft's course is over before
    // the ring has finished fading.
    double beam = bell(clamp01(t * 1.4));
    // The shaft and the outer ring are painted solid here and repeated below in light with the
    // same measurements. Change each pair together, or the glow will no longer lie on its shape.
    tintOval(cr, 0, -height * 0.5, size * 0.45 * beam, height * 0.55, rim, beam);
    paintedRing(cr, 0, 0, size * open, size * 0.3 * open, 6, rim, fade);
    AddedLight light(cr);
    ringLight(cr, 0, 0, size * open, size * 0.3 * open, 6, rim, fade);
    ringLight(cr, 0, 0, size * 0.7 * open, size * 0.21 * open, 3, core, fade);
    for (int i = 0; i < RUNE_MARKS; ++i) {
        // The marks turn by 1.5 radians per unit of t, about 77 degrees over the whole picture. At
        // 0.85 of size they run between the two rings, flattened by the same 0.3.
        double a = 2 * M_PI * i / RUNE_MARKS + t * 1.5;
        double r = size * 0.85 * open;
        starShape(cr, r * std::cos(a), r * 0.3 * std::sin(a), 4, size * 0.08, size * 0.025, 0, WHITE, rim,
                  fade);
    }
    lightOval(cr, 0, -height * 0.5, size * 0.45 * beam, height * 0.55, 0, core, rim, beam);
    for (int i = 0; i < 10; ++i) {
        // The clamp lets each spark rise only once and then stay at the top while it fades, unlike
        // the wrapping sparks of the fire and the beam.
        double rise = clamp01(t * 1.3 + noise(s, i) * 0.4);
        double a = 2 * M_PI * noise(s, i + 5);
        double x = size * 0.8 * std::cos(a);
        twinkle(cr, x, size * 0.25 * std::sin(a) - height * 0.8 * rise, size * 0.09, rim,
                fade * (1 - rise * 0.5));
    }
}

} // namespace tq::content::anim::effects
