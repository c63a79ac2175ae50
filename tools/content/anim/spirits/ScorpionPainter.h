#pragma once
// A scorpion on eight legs with two great pincers and a jointed tail arched over its back: the
// tail strikes forward with its sting, the pincers snap for its skill, and it turns over onto its
// back when it dies.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class ScorpionPainter : public ArtPainter {
public:
    ScorpionPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
