#pragma once
// The prompt to walk on: a big arrow pointing right with "GO" on it, pulsing, while a shine runs
// along it. Its picture starts at the frame's offset and extends right and down.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class GoPainter : public EffectPainter {
public:
    GoPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;
};

} // namespace tq::content::anim::effects
