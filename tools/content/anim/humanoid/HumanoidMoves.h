#pragma once
// The moves a humanoid figure plays, by the names that looks give them: each turns where a frame
// stands in its move into a pose and the flourish drawn with it. Standing, running and falling
// are moves like any other, so that a look may give a segment a move of its own.

#include <string_view>

#include "tools/content/anim/humanoid/HumanoidLook.h"
#include "tools/content/anim/humanoid/HumanoidPose.h"

namespace tq::content::anim {

/// Where a frame stands in the move it plays.
struct MoveTime {
    /// 0 on the move's first frame, 1 on its last.
    double t = 0;
    /// -1 on the first frame, 0 on the blow, 1 on the last.
    double strike = 0;
    /// step / steps: for moves that loop, so that the frame after the last equals the first.
    double cycle = 0;
    int step = 0;
};

class HumanoidMoves {
public:
    static bool knows(std::string_view move);
    /// Throws ArtError for a move it does not know.
    static HumanoidStance stance(std::string_view move, const MoveTime& time, const HumanoidLook& look);
    /// The pose a figure holding the look's weapon stands ready in.
    static HumanoidPose ready(const HumanoidLook& look);
};

} // namespace tq::content::anim
