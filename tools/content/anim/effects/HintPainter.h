#pragma once
// The hint that a tap goes on: a golden arrow pointing down at a ripple, above a line of painted
// words. Its picture starts at the frame's offset; the document's offsets make it bob.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class HintPainter : public EffectPainter {
public:
    HintPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;
};

} // namespace tq::content::anim::effects
