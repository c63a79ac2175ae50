#pragma once
// The one-shot pictures that the battle shows at a unit's feet when something happens to it:
// its death (smoke rolling out along the ground, from which souls rise), a miss (swift arcs of a
// blow through empty air and the fading afterimages of the body that slipped aside)
// and an immunity (a shield of light that flashes and ripples away). Each is drawn up from the
// ground to about the middle of a unit.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class MomentPainter : public EffectPainter {
public:
    MomentPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintDeath(cairo_t* cr, const FrameArt& frame, double t) const;
    void paintMiss(cairo_t* cr, const FrameArt& frame, double t) const;
    void paintShield(cairo_t* cr, const FrameArt& frame, double t) const;
};

} // namespace tq::content::anim::effects
