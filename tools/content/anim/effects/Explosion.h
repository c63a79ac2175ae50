#pragma once
// A burst of light, fire or magic: a flash, a fireball that swells and fades, a shock ring,
// debris thrown outward and smoke left behind. Bursts of every kind share it, standalone or at
// the end of a flight.

#include <cairo.h>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::effects {

struct ExplosionLook {
    Colour core{1, 0.97, 0.8, 1};
    Colour rim{1, 0.5, 0.1, 1};
    /// Fully transparent for no smoke.
    Colour smoke{0.35, 0.3, 0.28, 0.55};
    double size = 80;
    int debris = 10;
    int seed = 1;
    /// Debris falls back to the ground (a burst standing on it) instead of flying free.
    bool grounded = false;
};

/// Draws the burst centred on (x, y) at progress t, 0 at the flash and 1 when it has died out.
void explosion(cairo_t* cr, double x, double y, double t, const ExplosionLook& look);

} // namespace tq::content::anim::effects
