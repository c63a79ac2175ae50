#pragma once
// Units that stand on two bird's legs: an upright penguin that waddles and slides on its belly,
// and a running raptor with its long tail held out behind. The look picks the kind and its colours.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class BirdLeggedPainter : public ArtPainter {
public:
    BirdLeggedPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
