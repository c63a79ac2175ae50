#pragma once
// A whirlpool of magic that draws units in: it opens ("open"), spins while it holds them
// ("spin") and closes with a last flash ("close"). Its bands are flattened rings stacked into a
// funnel that widens upwards.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class SwirlPainter : public EffectPainter {
public:
    SwirlPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintBands(cairo_t* cr, const FrameArt& frame, double scale, double spin, double alpha) const;
};

} // namespace tq::content::anim::effects
