/*
 * Draws a missile in flight, the jet that follows its launch and the burst where it ends. The
 * paint method reads the look from the frame, asks which phase the frame belongs to and hands over
 * to one method for each phase. In flight the shape word picks a free function, which draws around
 * the origin with the nose towards positive x, so trails lie at negative x. Measures are mostly
 * multiples of the size, and movement comes from a cycle that starts at 0 and wraps, so a motion
 * must meet its own start to loop smoothly.
 */
#include "tools/content/anim/effects/ProjectilePainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"
#include "tools/content/anim/effects/Explosion.h"

namespace tq::content::anim::effects {

// Filled by position in paint, so the order of the fields matters: rim and core have the same
// type, and swapping them would still compile. The type is private to the class, which is why the
// free functions below take its values one by one.
struct ProjectilePainter::Look {
    std::string shape;
    Colour rim;
    Colour core;
    // The unit by which the shapes multiply their measures. For the explode phase paint replaces
    // it with the size of the burst.
    double size = 24;
    int seed = 1;
};

namespace {

constexpr int TRAIL_LIGHTS = 5;
constexpr int WHEEL_BLADES = 6;
constexpr int SPORE_SPIKES = 8;

// Sets lights behind the missile that shrink and fade with distance. With size 24 and length 3 the
// first stands at x = -14.4 with alpha 0.44, and alpha then falls by 0.11 a step down to 0 at the
// far end. It opens no AddedLight, so the caller must hold one.
void trail(cairo_t* cr, double size, const Colour& core, const Colour& rim, double length) {
    for (int i = 1; i <= TRAIL_LIGHTS; ++i) {
        double k = i / double(TRAIL_LIGHTS);
        lightOval(cr, -size * length * k, 0, size * (1.1 - 0.5 * k), size * (0.8 - 0.5 * k), 0, core, rim,
                  0.55 * (1 - k));
    }
}

void magicBall(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim, int seed) {
    // A full sine wave over the cycle swings the ball between 0.85 and 1.15 of its size and ends
    // where it began, so the pulse has no jump at the loop.
    double pulse = 1 + 0.15 * std::sin(2 * M_PI * cycle);
    trail(cr, size, core, rim, 3);
    lightBall(cr, 0, 0, size * 2.2 * pulse, rim.lighter(0.2), rim, 0.85);
    lightBall(cr, 0, 0, size * pulse, WHITE, core, 1);
    // Three bands start a third of a turn apart, about 2.09 radians, and each is 2.2 long, so
    // their ends overlap slightly and the ring looks closed.
    for (int i = 0; i < 3; ++i) {
        double a = 2 * M_PI * (cycle + i / 3.0);
        cairo_new_path(cr);
        cairo_save(cr);
        // The squash applies to the path alone. Cairo keeps the path through the restore, and
        // stroking afterwards gives the flattened ring a line of even width; stroking inside would
        // thin it as well.
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, size * 1.25, a, a + 2.2);
        cairo_restore(cr);
        cairo_set_line_width(cr, size * 0.14);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Colour band = rim.lighter(0.45);
        cairo_set_source_rgba(cr, band.r, band.g, band.b, 0.9);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        double a = 2 * M_PI * (noise(seed, i) + cycle * 0.5);
        twinkle(cr, size * 1.5 * std::cos(a) - size * 0.6, size * 1.1 * std::sin(a), size * 0.35, rim, 0.9);
    }
}

void wheel(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim) {
    // One cycle turns the wheel by two blade steps, 120 degrees. As the six blades are alike, the
    // end of the loop matches its start.
    double spin = 2 * M_PI * cycle / WHEEL_BLADES * 2;
    {
        AddedLight light(cr);
        lightBall(cr, 0, 0, size * 1.9, rim.lighter(0.2), rim, 0.45);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, size * (1.35 + 0.15 * i), spin + i * 2.1, spin + i * 2.1 + 1.6);
            cairo_set_line_width(cr, size * 0.1);
            cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.7 - 0.15 * i);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    // The blades form one outline, three points to each: a foot at 0.8, a tip at 1.25 and the next
    // foot. The offsets 0.25 and 0.1 are fixed angles, so a blade step must stay above 0.35
    // radians or the outline folds back; six blades give 1.05. After cairo_new_path the first
    // line_to acts as a move_to.
    for (int i = 0; i < WHEEL_BLADES; ++i) {
        double a = spin + 2 * M_PI * i / WHEEL_BLADES;
        double b = a + 2 * M_PI / WHEEL_BLADES;
        cairo_line_to(cr, size * 0.8 * std::cos(a), size * 0.8 * std::sin(a));
        cairo_line_to(cr, size * 1.25 * std::cos(a + 0.25), size * 1.25 * std::sin(a + 0.25));
        cairo_line_to(cr, size * 0.8 * std::cos(b - 0.1), size * 0.8 * std::sin(b - 0.1));
    }
    cairo_close_path(cr);
    // Without a new sub-path cairo would join the rim to the circle with a line. The circle runs
    // against the direction of the blades, so under the default winding rule it cuts a hole, and
    // the hub drawn next sits inside it with a gap around it.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, size * 0.4, 0, -2 * M_PI);
    fillShaded(cr, rim);
    ellipsePath(cr, 0, 0, size * 0.22, size * 0.22);
    fillShaded(cr, core, 1.5);
}

void fireball(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim, int seed) {
    for (int i = 0; i < 5; ++i) {
        // The noise shifts each tongue's phase, so that the five don't sway in step, while the
        // sine still closes over one cycle.
        double sway = std::sin(2 * M_PI * (cycle + noise(seed, i)));
        cairo_save(cr);
        // The quarter turn swings the local upward direction round to point behind the missile.
        // The second term fans the tongues from -0.44 to 0.44 radians about that line.
        cairo_rotate(cr, -M_PI / 2 + (i - 2) * 0.22);
        flameTongue(cr, 0, 0, size * 1.5, size * (2.6 + 0.6 * noise(seed, i + 9) + 0.3 * sway), sway * 0.3,
                    core, rim, 0.85);
        cairo_restore(cr);
    }
    lightBall(cr, 0, 0, size * 1.8, rim.lighter(0.3), rim, 0.6);
    lightBall(cr, size * 0.15, 0, size * 0.95, WHITE, core, 1);
}

void needle(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim) {
    {
        // The inner braces end this object before the beads and the shard are painted; only the
        // glow, and the twinkle at the end, are drawn while an AddedLight lives.
        AddedLight light(cr);
        lightOval(cr, -size * 1.2, 0, size * 3.0, size * 0.9, 0, core, rim, 0.8);
    }
    // A frosted trail behind a thick shard of ice, so that the needle reads at a glance.
    for (int i = 1; i <= TRAIL_LIGHTS; ++i) {
        double k = i / double(TRAIL_LIGHTS);
        double x = -size * (1.6 + 2.2 * k) + size * 0.3 * std::sin(2 * M_PI * (cycle + k));
        ellipsePath(cr, x, size * 0.35 * std::sin(3 * k + 2 * M_PI * cycle), size * 0.18 * (1 - 0.5 * k),
                    size * 0.18 * (1 - 0.5 * k));
        cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.9 * (1 - k));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, size * 1.9, 0);
    cairo_line_to(cr, size * 0.2, -size * 0.5);
    cairo_line_to(cr, -size * 2.6, -size * 0.12);
    cairo_line_to(cr, -size * 2.6, size * 0.12);
    cairo_line_to(cr, size * 0.2, size * 0.5);
    cairo_close_path(cr);
    fillShaded(cr, rim.darker(0.05), 3);
    // Goes over the half of the shard above its axis again in translucent white, so that the two
    // halves read as a lit and a shaded facet. Its corners repeat those of the full outline and
    // must change with them.
    cairo_new_path(cr);
    cairo_move_to(cr, size * 1.9, 0);
    cairo_line_to(cr, size * 0.2, -size * 0.5);
    cairo_line_to(cr, -size * 2.6, -size * 0.12);
    cairo_line_to(cr, -size * 2.6, 0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, size * 1.6, 0);
    cairo_line_to(cr, -size * 2.2, 0);
    cairo_set_line_width(cr, size * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
    AddedLight light(cr);
    twinkle(cr, size * 1.9, 0, size * (0.75 + 0.15 * std::sin(2 * M_PI * cycle)), core, 1);
}

void spore(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim, int seed) {
    {
        AddedLight light(cr);
        trail(cr, size, rim, rim.darker(0.3), 2.0);
        lightBall(cr, 0, 0, size * 1.9, rim, rim.darker(0.2), 0.5);
    }
    // Width grows by the share that height loses, at most 0.08, so the body seems to squash
    // without changing its bulk.
    double wobble = 0.08 * std::sin(2 * M_PI * cycle);
    for (int i = 0; i < SPORE_SPIKES; ++i) {
        // One cycle moves the spikes by one step, 45 degrees, so each ends where its neighbour
        // began. Their feet at 0.8 are hidden by the body painted afterwards, whose half-axes stay
        // at 0.92 or more.
        double a = 2 * M_PI * (i / double(SPORE_SPIKES) + cycle / SPORE_SPIKES);
        cairo_new_path(cr);
        cairo_move_to(cr, size * 0.8 * std::cos(a - 0.25), size * 0.8 * std::sin(a - 0.25));
        cairo_line_to(cr, size * 1.45 * std::cos(a), size * 1.45 * std::sin(a));
        cairo_line_to(cr, size * 0.8 * std::cos(a + 0.25), size * 0.8 * std::sin(a + 0.25));
        cairo_close_path(cr);
        fillShaded(cr, rim.darker(0.25), 2);
    }
    ellipsePath(cr, 0, 0, size * (1 + wobble), size * (1 - wobble));
    fillShaded(cr, rim, 3);
    for (int i = 0; i < 5; ++i) {
        double a = 2 * M_PI * (noise(seed, i) + cycle / 3);
        double r = size * (0.16 + 0.1 * noise(seed, i + 4));
        ellipsePath(cr, size * 0.5 * std::cos(a), size * 0.5 * std::sin(a), r, r);
        fillShaded(cr, core, 1.8);
    }
    for (int i = 0; i < 4; ++i) {
        // Each puff runs from 0 to 1 and wraps, a quarter of the way apart: at cycle 0.5 the last
        // has 0.5 + 0.75 = 1.25, which becomes 0.25. On its way back it shrinks to 0.4 of its
        // radius and its alpha drops to 0.3.
        double back = std::fmod(cycle + i / 4.0, 1.0);
        double r = size * 0.22 * (1 - back * 0.6);
        ellipsePath(cr, -size * (1.5 + 1.6 * back), size * 0.6 * std::sin(3 * i + back * 4), r, r);
        fillShaded(cr, core.withAlpha(1 - back * 0.7), 1.8);
    }
}

void leaves(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim, int seed) {
    {
        AddedLight light(cr);
        trail(cr, size * 0.8, core, rim, 2.0);
        lightBall(cr, 0, 0, size * 1.6, core, rim, 0.8);
    }
    for (int i = 0; i < 3; ++i) {
        // One cycle carries a leaf a third of the way round, to its neighbour's place save for the
        // small noise offset that keeps the spacing uneven.
        double a = 2 * M_PI * (cycle / 3 + i / 3.0) + noise(seed, i) * 0.3;
        double x = size * 1.0 * std::cos(a);
        double y = size * 0.7 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The extra quarter turn lays the leaf along its path instead of pointing it away from the
        // centre. The translation has to come first, so that the leaf turns about its own middle.
        cairo_rotate(cr, a + M_PI / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, -size * 0.8, 0);
        cairo_curve_to(cr, -size * 0.3, -size * 0.6, size * 0.4, -size * 0.45, size * 0.8, 0);
        cairo_curve_to(cr, size * 0.4, size * 0.45, -size * 0.3, size * 0.6, -size * 0.8, 0);
        cairo_close_path(cr);
        fillShaded(cr, rim.darker(0.1), 2.8);
        cairo_move_to(cr, -size * 0.75, 0);
        cairo_line_to(cr, size * 0.65, 0);
        // Midrib and both pairs of veins gather in one path, and a single stroke draws the five
        // lines. Its width is a plain 1.8 and doesn't grow with the size.
        for (int vein = -1; vein <= 1; vein += 2) {
            cairo_move_to(cr, -size * 0.2, 0);
            cairo_line_to(cr, size * 0.05, vein * size * 0.25);
            cairo_move_to(cr, size * 0.2, 0);
            cairo_line_to(cr, size * 0.42, vein * size * 0.18);
        }
        cairo_set_line_width(cr, 1.8);
        OUTLINE.use(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void sonic(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim) {
    Colour edge = rim.darker(0.55);
    for (int i = 0; i < 4; ++i) {
        // Over a cycle the waves advance by 0.75, a whole number of their quarter spacings, so the
        // set of four lands on itself. For i = 1 at cycle 0.5, k is 0.625 and the radius 1.5
        // sizes.
        double k = std::fmod(i / 4.0 + cycle / 4.0 * 3, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, -size * 1.2, 0, size * (0.5 + 1.6 * k), -0.9, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The dark arcs are 3 units wider than the coloured ones laid over them, which leaves an
        // edge of 1.5 on either side. Both loops must therefore use the same k, centre and radius.
        cairo_set_line_width(cr, size * 0.3 * (1 - 0.5 * k) + 3);
        cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.8 * (1 - k * 0.7));
        cairo_stroke(cr);
    }
    AddedLight light(cr);
    lightBall(cr, -size * 0.5, 0, size * 1.2, core, rim, 0.6);
    for (int i = 0; i < 4; ++i) {
        double k = std::fmod(i / 4.0 + cycle / 4.0 * 3, 1.0);
        double r = size * (0.5 + 1.6 * k);
        cairo_new_path(cr);
        cairo_arc(cr, -size * 1.2, 0, r, -0.9, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, size * 0.3 * (1 - 0.5 * k));
        cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.9 * (1 - k * 0.7));
        // Keeps the path, so that the thin core line runs exactly along the middle of the wide
        // one.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, size * 0.1);
        cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.9 * (1 - k * 0.7));
        cairo_stroke(cr);
    }
}

void spear(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim) {
    // A painted shaft and head beneath the light, so that the spear stays golden on a pale sky.
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 2.8, -size * 0.12);
    cairo_line_to(cr, size * 0.6, -size * 0.12);
    cairo_line_to(cr, size * 0.6, -size * 0.42);
    cairo_line_to(cr, size * 2.2, 0);
    cairo_line_to(cr, size * 0.6, size * 0.42);
    cairo_line_to(cr, size * 0.6, size * 0.12);
    cairo_line_to(cr, -size * 2.8, size * 0.12);
    cairo_close_path(cr);
    fillShaded(cr, rim, 2.2);
    AddedLight light(cr);
    lightOval(cr, -size * 1.2, 0, size * 3.2, size * 0.9, 0, core, rim, 0.7);
    lightOval(cr, 0, 0, size * 2.6, size * 0.3, 0, WHITE, core, 1);
    // A quarter turn in each cycle brings a four-pointed star back onto itself, so it can turn
    // without a jump.
    starShape(cr, size * 1.6, 0, 4, size * (1.1 + 0.2 * std::sin(2 * M_PI * cycle)), size * 0.2,
              cycle * M_PI / 2, WHITE, rim, 1);
    for (int i = 0; i < 3; ++i) {
        // Twinkles drift from 1 to 3.5 sizes behind the middle, one in each of three lanes, and
        // have faded out by the time they wrap to the front.
        double k = std::fmod(i / 3.0 + cycle, 1.0);
        twinkle(cr, -size * (1 + 2.5 * k), size * 0.5 * (i - 1), size * 0.3, rim, 1 - k);
    }
}

void wisp(cairo_t* cr, double size, double cycle, const Colour& core, const Colour& rim) {
    {
        AddedLight light(cr);
        for (int i = 1; i <= 6; ++i) {
            double k = i / 6.0;
            lightBall(cr, -size * 2.2 * k, size * 0.5 * std::sin(2 * M_PI * (cycle + k)),
                      size * (1 - 0.6 * k), core, rim, 0.6 * (1 - k));
        }
        lightBall(cr, 0, 0, size * 1.7, rim, rim.darker(0.3), 0.7);
    }
    // A painted ghost head with a wavering tail, so that the spirit keeps its face on any ground.
    double sway = size * 0.25 * std::sin(2 * M_PI * cycle);
    cairo_new_path(cr);
    // Only the front half of the head is a true arc. The sway enters at the tail tip and the
    // control points near it, so the tail waves while the face holds still.
    cairo_arc(cr, 0, 0, size * 0.75, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, -size * 0.6, size * 0.75, -size * 1.2, size * 0.3 + sway, -size * 2.1, sway);
    cairo_curve_to(cr, -size * 1.2, -size * 0.35 + sway, -size * 0.6, -size * 0.75, 0, -size * 0.75);
    cairo_close_path(cr);
    fillShaded(cr, rim.lighter(0.45).withAlpha(0.9), 2.2);
    // The face is turned to the flight: one eye on either side of the axis, and the mouth ahead of
    // them. The dark tones are fixed and don't follow the look's colours.
    for (int eye = -1; eye <= 1; eye += 2) {
        ellipsePath(cr, size * 0.22, eye * size * 0.26, size * 0.13, size * 0.19);
        cairo_set_source_rgba(cr, 0.1, 0.03, 0.2, 0.9);
        cairo_fill(cr);
    }
    ellipsePath(cr, size * 0.48, 0, size * 0.08, size * 0.13);
    cairo_set_source_rgba(cr, 0.1, 0.03, 0.2, 0.8);
    cairo_fill(cr);
    AddedLight light(cr);
    lightBall(cr, -size * 0.15, -size * 0.35, size * 0.35, WHITE, core, 0.7);
}

} // namespace

// The shape words must match those tested in paintFlight: a word added here without its own branch
// there is drawn as the magic ball.
ProjectilePainter::ProjectilePainter()
    : EffectPainter({{"shape",
                      Kind::Word,
                      {"ball", "wheel", "flame", "needle", "spore", "leaves", "sonic", "spear", "wisp"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"size", Kind::Number},
                     {"burst", Kind::Number}},
                    {"fly", "jet", "explode"}) {}

void ProjectilePainter::paint(cairo_t* cr, const FrameArt& frame) const {
    Look look{word(frame, "shape", "ball"), colour(frame, "colour", {0.6, 0.4, 1, 1}),
              colour(frame, "core", {0.9, 0.85, 1, 1}), number(frame, "size", 24), seed(frame)};
    EffectPhase phase = phaseOf(frame);
    if (phase.name == "explode") {
        // The default is taken from the flight size before that is overwritten, so a size of 24
        // gives a burst of 72.
        double burst = number(frame, "burst", look.size * 3);
        look.size = burst;
        // Squeezes the progress into a part of the explosion's time, leaving out its very start
        // and end: 0 becomes 0.1, 0.5 becomes 0.51 and 1 becomes 0.92.
        paintBurst(cr, look, 0.1 + 0.82 * phase.progress());
    } else if (phase.name == "jet") {
        paintJet(cr, look, phase.progress());
    } else {
        // Dividing the step by the number of steps, not by one less, keeps the last frame short of
        // 1, so the loop doesn't show its first picture twice. The cast keeps the fraction.
        paintFlight(cr, look, static_cast<double>(phase.step) / phase.steps);
    }
}

void ProjectilePainter::paintFlight(cairo_t* cr, const Look& look, double cycle) const {
    const std::string& shape = look.shape;
    if (shape == "wheel") {
        wheel(cr, look.size, cycle, look.core, look.rim);
        return;
    }
    if (shape == "needle") {
        needle(cr, look.size, cycle, look.core, look.rim);
        return;
    }
    if (shape == "spore") {
        spore(cr, look.size, cycle, look.core, look.rim, look.seed);
        return;
    }
    if (shape == "leaves") {
        leaves(cr, look.size, cycle, look.core, look.rim, look.seed);
        return;
    }
    if (shape == "sonic") {
        sonic(cr, look.size, cycle, look.core, look.rim);
        return;
    }
    if (shape == "wisp") {
        wisp(cr, look.size, cycle, look.core, look.rim);
        return;
    }
    if (shape == "spear") {
        spear(cr, look.size, cycle, look.core, look.rim);
        return;
    }
    // The shapes above open AddedLight themselves, around their light alone, because they also
    // have painted parts. The flame and the ball don't, so it is opened here for both.
    AddedLight light(cr);
    if (shape == "flame")
        fireball(cr, look.size, cycle, look.core, look.rim, look.seed);
    else
        magicBall(cr, look.size, cycle, look.core, look.rim, look.seed);
}

// The streak lengthens ahead of the muzzle while it thins from 0.9 to 0.5 sizes and loses half its
// alpha. The ball at the origin fades faster and is gone at t = 1.
void ProjectilePainter::paintJet(cairo_t* cr, const Look& look, double t) const {
    AddedLight light(cr);
    double length = look.size * (2 + 4 * easeOut(t));
    lightOval(cr, length / 2, 0, length, look.size * (0.9 - 0.4 * t), 0, WHITE, look.rim, 1 - 0.5 * t);
    lightBall(cr, 0, 0, look.size * 1.2, WHITE, look.core, 1 - t);
}

void ProjectilePainter::paintBurst(cairo_t* cr, const Look& look, double t) const {
    ExplosionLook burst;
    burst.core = look.core.lighter(0.4);
    burst.rim = look.rim;
    // Only the fireball keeps the default smoke of ExplosionLook; the other shapes get a colour
    // with alpha 0, so they burst without any.
    burst.smoke = look.shape == "flame" ? ExplosionLook{}.smoke : Colour{0, 0, 0, 0};
    burst.size = look.size;
    burst.seed = look.seed;
    explosion(cr, 0, 0, t, burst);
}

} // namespace tq::content::anim::effects
