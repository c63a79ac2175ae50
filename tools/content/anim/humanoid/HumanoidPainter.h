#pragma once
// The painter of the humanoid body: heroes, soldiers, skeletons, lizard folk, demons. It finds
// the move each frame plays (the segment's or the frame's `move`, else the body's own for that
// segment), where the frame stands in it, and has the figure drawn in that stance.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/UnitMotion.h"
#include "tools/content/anim/humanoid/HumanoidLook.h"
#include "tools/content/anim/humanoid/HumanoidMoves.h"

namespace tq::content::anim {

class HumanoidPainter : public ArtPainter {
public:
    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    struct Playing {
        std::string move;
        MoveTime time;
    };

    static Playing playingOf(const FrameArt& frame, const HumanoidLook& look);
    static std::string defaultMove(const UnitMotion& motion, const HumanoidLook& look);
    /// Of a frame that names its own move: the run of neighbouring frames of its segment that
    /// name the same move times it.
    static MoveTime runTime(const FrameArt& frame, const std::string& move);
};

} // namespace tq::content::anim
