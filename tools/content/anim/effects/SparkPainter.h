#pragma once
// Short bursts on a unit's hit point: the star of a hit, a splash of blood, the crosses of a
// heal and the twinkles of a transfer. Each flares in its first frames and fades to nothing.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class SparkPainter : public EffectPainter {
public:
    SparkPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintStar(cairo_t* cr, const FrameArt& frame, double t) const;
    void paintSplash(cairo_t* cr, const FrameArt& frame, double t) const;
    void paintHeal(cairo_t* cr, const FrameArt& frame, double t) const;
    void paintSparkle(cairo_t* cr, const FrameArt& frame, double t) const;
};

} // namespace tq::content::anim::effects
