#pragma once
// The brute: a hulking two-legged body with a hunched torso, a small head set low and long heavy
// arms. Its look chooses the head (an ape, a troll, a rock, a tree, an engine), the skin and its
// texture, ears, tusks, a crown, a club and a glow, so that apes, golems, trolls, a treant and a
// steam engine all walk on it.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/beasts/BeastLook.h"

namespace tq::content::anim::beasts {

class BrutePainter : public ArtPainter {
public:
    BrutePainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    BeastLook look_;
};

} // namespace tq::content::anim::beasts
