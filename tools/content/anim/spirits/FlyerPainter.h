#pragma once
// Winged units that hover above their ground point: winged demons, angels and temptresses,
// small dragons, giant insects and bats. The wings beat with the move; the body is one of a few
// shapes dressed by the look (horns, hair, weapon, tail); a soft shadow marks the ground below.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class FlyerPainter : public ArtPainter {
public:
    FlyerPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
