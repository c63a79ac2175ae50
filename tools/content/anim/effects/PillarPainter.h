#pragma once
// What rises from the ground where it stands: a cluster of ice columns that grows, glitters and
// shatters; a wall of fire; a column of light that brings a unit back; beams that strike down
// from the sky; and the rune circle on which a reinforcement arrives.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class PillarPainter : public EffectPainter {
public:
    PillarPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintIce(cairo_t* cr, const FrameArt& frame) const;
    void paintFire(cairo_t* cr, const FrameArt& frame) const;
    void paintLight(cairo_t* cr, const FrameArt& frame) const;
    void paintStrike(cairo_t* cr, const FrameArt& frame) const;
    void paintArrival(cairo_t* cr, const FrameArt& frame) const;
};

} // namespace tq::content::anim::effects
