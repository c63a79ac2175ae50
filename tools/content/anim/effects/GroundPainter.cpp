/*
 * Paints two marks on the ground around the origin, with the ground line at y = 0 and height
 * running to negative y. The fire hole is a cycle driven by the step within the phase, while the
 * bones burst out once, driven by the phase's share. Both take their scatter from the seed, so
 * debris and flames keep their places from frame to frame.
 */
#include "tools/content/anim/effects/GroundPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int CRATER_TONGUES = 8;
constexpr int BONES = 5;
/// The flattening of marks on the ground, seen from the side.
constexpr double GROUND_FLATTEN = 0.32;

// A lean of 0 stands straight up and a positive one tips to the right. The foot starts 4 below the
// ground line, and two knobs side by side form the joint at the tip.
void bone(cairo_t* cr, double x, double length, double lean, const Colour& colour) {
    double tipX = x + std::sin(lean) * length;
    double tipY = -std::cos(lean) * length;
    limb(cr, x, 4, tipX, tipY, length * 0.2, length * 0.12, colour);
    ellipsePath(cr, tipX - length * 0.07, tipY, length * 0.1, length * 0.1);
    fillShaded(cr, colour, 2);
    ellipsePath(cr, tipX + length * 0.07, tipY, length * 0.1, length * 0.1);
    fillShaded(cr, colour, 2);
}

} // namespace

GroundPainter::GroundPainter()
    : EffectPainter({{"style", Kind::Word, {"firehole", "bones"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number}},
                    {}) {}

void GroundPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    if (word(frame, "style", "firehole") == "bones")
        paintBones(cr, frame);
    else
        paintFireHole(cr, frame);
}

void GroundPainter::paintFireHole(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 110);
    Colour flame = colour(frame, "colour", {1, 0.4, 0.05, 1});
    Colour core = colour(frame, "core", {1, 0.88, 0.4, 1});
    int s = seed(frame);
    EffectPhase phase = phaseOf(frame);
    double cycle = static_cast<double>(phase.step) / phase.steps;
    double ry = size * GROUND_FLATTEN;
    ellipsePath(cr, 0, 0, size * 1.12, ry * 1.15);
    fillShaded(cr, {0.3, 0.2, 0.16, 1}, 2.5);
    ellipsePath(cr, 0, ry * 0.1, size * 0.9, ry * 0.85);
    // The gradient is round though the pool is flat, so the dark outer stop shows only towards the
    // left and right ends.
    cairo_pattern_t* lava = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 0.9);
    cairo_pattern_add_color_stop_rgba(lava, 0, core.r, core.g, core.b, 1);
    cairo_pattern_add_color_stop_rgba(lava, 0.6, flame.r, flame.g, flame.b, 1);
    cairo_pattern_add_color_stop_rgba(lava, 1, 0.45, 0.08, 0.02, 1);
    cairo_set_source(cr, lava);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until another source is set, so ours can
    // be given up here.
    cairo_pattern_destroy(lava);
    for (int i = 0; i < 6; ++i) {
        // The dark flecks drift round the pool by a fifth of a turn over a cycle.
        double a = 2 * M_PI * (noise(s, i) + cycle * 0.2);
        double r = 0.3 + 0.5 * noise(s, i + 7);
        ellipsePath(cr, size * r * std::cos(a), ry * r * std::sin(a), size * 0.1, ry * 0.16);
        cairo_set_source_rgba(cr, 0.3, 0.08, 0.03, 0.6);
        cairo_fill(cr);
    }
    // From here to the end everything is added light; the crater and its flecks had to be painted
    // before it.
    AddedLight light(cr);
    lightOval(cr, 0, -ry * 0.5, size * 1.2, ry * 2.2, 0, flame, flame.darker(0.3), 0.5);
    for (int i = 0; i < CRATER_TONGUES; ++i) {
        // Spreads the tongues evenly from -1 at the left edge to 1 at the right.
        double k = (i / double(CRATER_TONGUES - 1)) * 2 - 1;
        // One full wave per cycle brings each tongue back to where it began, and the noise sets
        // them out of step. The same wave drives both height and sway.
        double w = std::sin(2 * M_PI * (cycle + noise(s, i + 20)));
        double h = size * (0.8 + 0.45 * noise(s, i + 30)) * (0.75 + 0.25 * w);
        // The feet follow the near rim: 0.3 of ry below the centre in the middle, level with it at
        // the sides.
        flameTongue(cr, k * size * 0.72, ry * 0.3 * (1 - k * k), size * 0.26, h, 0.3 * w, core, flame, 0.9);
    }
    for (int i = 0; i < 6; ++i) {
        // The remainder sends a spark back to the bottom once it reaches the top: an offset of 0.7
        // at cycle 0.5 gives 0.2. It has faded out by then, so the jump does not show.
        double rise = std::fmod(cycle + noise(s, i + 40), 1.0);
        lightBall(cr, size * 1.4 * (noise(s, i + 50) - 0.5), -size * (0.2 + 0.9 * rise), 4, core, flame,
                  1 - rise);
    }
}

void GroundPainter::paintBones(cairo_t* cr, const FrameArt& frame) const {
    double size = number(frame, "size", 100);
    Colour rot = colour(frame, "colour", {0.55, 0.8, 0.25, 1});
    // Here `core` colours the bones, while the fire hole uses it for the hot middle.
    Colour ivory = colour(frame, "core", {0.93, 0.88, 0.72, 1});
    int s = seed(frame);
    // The share starts above 0, so even the first frame shows some of the burst, and a phase of
    // one frame shows its end.
    double t = phaseOf(frame).share();
    double ry = size * GROUND_FLATTEN;
    double burst = easeOut(clamp01(t * 1.8));
    ellipsePath(cr, 0, 0, size * (0.6 + 0.5 * burst), ry * (0.6 + 0.5 * burst));
    fillShaded(cr, {0.32, 0.24, 0.16, 1}, 2);
    {
        AddedLight light(cr);
        lightOval(cr, 0, -size * 0.4, size * 1.1, size * 0.7 * (0.5 + burst), 0, rot, rot.darker(0.4),
                  0.6 * (1 - 0.3 * t));
    }
    for (int i = 0; i < BONES; ++i) {
        double k = (i / double(BONES - 1)) * 2 - 1;
        // The middle bone grows first and is complete at t = 0.45; the outermost ones start at
        // 0.18 and finish at 0.64.
        double grow = clamp01(t * 2.2 - std::abs(k) * 0.4);
        double length = size * (1.0 - 0.35 * std::abs(k)) * (0.8 + 0.3 * noise(s, i)) * easeOut(grow);
        // Leaves out bones that have barely begun to grow.
        if (length > 4)
            bone(cr, k * size * 0.7, length, k * 0.5, ivory);
    }
    for (int i = 0; i < 8; ++i) {
        double a = -M_PI * noise(s, i + 10);
        double d = size * (0.2 + 1.0 * burst) * (0.5 + noise(s, i + 20));
        double y = d * std::sin(a) + size * 0.8 * t * t;
        // Clods that have fallen back stop at the ground line instead of sinking below it.
        ellipsePath(cr, d * std::cos(a), std::min(y, 0.0), 4, 3);
        fillShaded(cr, {0.4, 0.3, 0.2, 1}, 1);
    }
}

} // namespace tq::content::anim::effects
