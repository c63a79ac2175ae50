#pragma once
// Bodies without legs that hover above their ground point: a living crystal ringed by its
// shards, a ghost trailing its wisp of a tail, a hooded plague spirit in its cloud of miasma.
// Each bobs over a soft shadow, lunges or throws on the action frame, and breaks, fades or
// collapses when it dies.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/SpiritLook.h"

namespace tq::content::anim {

class FloaterPainter : public ArtPainter {
public:
    FloaterPainter();
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    SpiritLook look_;
};

} // namespace tq::content::anim
