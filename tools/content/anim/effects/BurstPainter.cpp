/*
 * Turns a frame's options into the look of an explosion and has explosion draw it at the moment
 * that the frame's progress gives. An option left out keeps the value that ExplosionLook starts
 * with.
 */
#include "tools/content/anim/effects/BurstPainter.h"

#include "tools/content/anim/effects/Explosion.h"

namespace tq::content::anim::effects {
namespace {

/// The height of a standing burst's centre above its origin, as a share of its size.
constexpr double STANDING_LIFT = 0.7;

} // namespace

BurstPainter::BurstPainter()
    : EffectPainter({{"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"smoke", Kind::Colour},
                     {"size", Kind::Number},
                     {"debris", Kind::Number},
                     {"stand", Kind::Word, {"ground", "air"}},
                     {"start", Kind::Number},
                     {"end", Kind::Number}},
                    {}) {}

void BurstPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    ExplosionLook look;
    look.rim = colour(frame, "colour", look.rim);
    look.core = colour(frame, "core", look.core);
    look.smoke = colour(frame, "smoke", look.smoke);
    look.size = number(frame, "size", look.size);
    look.debris = static_cast<int>(number(frame, "debris", look.debris));
    look.seed = seed(frame);
    look.grounded = word(frame, "stand", "air") == "ground";
    // Progress is mapped onto the stretch from start to end: with the defaults, progress 0.5 gives
    // 0.05 + 0.87 * 0.5 = 0.485.
    double start = number(frame, "start", 0.05);
    double end = number(frame, "end", 0.92);
    double t = start + (end - start) * phaseOf(frame).progress();
    // Up is negative y, and the lift needs the size read above: a grounded burst of size 100 has
    // its centre at -70.
    explosion(cr, 0, look.grounded ? -look.size * STANDING_LIFT : 0, t, look);
}

} // namespace tq::content::anim::effects
