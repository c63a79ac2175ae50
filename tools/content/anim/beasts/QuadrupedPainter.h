#pragma once
// The quadruped: a four-legged beast with a body slung between its legs, one or more heads on a
// neck and a tail. Its look chooses the head (a dog, a cat, a fox, a weasel, a rhinoceros, a
// turtle, an armadillo, a blank mask), how many heads, the coat and its spots, a mane, a shell,
// horns, a crest of flames, the tail and how many, so that hounds, lions, foxes and armoured beasts
// all walk on it.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/beasts/BeastLook.h"

namespace tq::content::anim::beasts {

class QuadrupedPainter : public ArtPainter {
public:
    QuadrupedPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    BeastLook look_;
};

} // namespace tq::content::anim::beasts
