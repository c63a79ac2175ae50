#pragma once
// Small creatures made of their element (wind, fire, ice, metal, stone, wood): a torso of the
// element, a head with burning eyes, two arms, and legs or a trailing flame or funnel. The grander
// kin wear a crown of their element and heavier shoulders.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class ElementalPainter : public ArtPainter {
public:
    ElementalPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
