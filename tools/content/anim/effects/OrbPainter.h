#pragma once
// A glowing treasure orb that spins where it floats: a gem sphere with a band of runes turning
// round it, in a halo whose reach the look sets frame by frame.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class OrbPainter : public EffectPainter {
public:
    OrbPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;
};

} // namespace tq::content::anim::effects
