#pragma once
// A snake coiled on its ground point with its neck reared: it sways, slithers along the ground,
// strikes with open fangs and spits venom with its hood spread, and sinks down stretched out
// when it dies.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class SerpentPainter : public ArtPainter {
public:
    SerpentPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
