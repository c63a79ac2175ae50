#pragma once
// A burst where a skill lands: fire, arcane or ghostly light that swells from a flash, throws
// its debris and leaves smoke. It stands on its origin when the look says so.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class BurstPainter : public EffectPainter {
public:
    BurstPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;
};

} // namespace tq::content::anim::effects
