#pragma once
// The cool-down dial laid over a battle button: dark while the button is blocked, then a bright
// sweep that fills clockwise from the top until the button is ready. Frame 1 is blocked and the
// last frame is ready; the battle stops the dial on the frame of the time that has passed.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class DialPainter : public EffectPainter {
public:
    DialPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;
};

} // namespace tq::content::anim::effects
