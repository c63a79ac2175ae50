#pragma once
// Marks that lie on the ground where they stand: a burning crater that smoulders for as long as
// its trap lasts, and bones that burst from the earth in a cloud of rot.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class GroundPainter : public EffectPainter {
public:
    GroundPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintFireHole(cairo_t* cr, const FrameArt& frame) const;
    void paintBones(cairo_t* cr, const FrameArt& frame) const;
};

} // namespace tq::content::anim::effects
