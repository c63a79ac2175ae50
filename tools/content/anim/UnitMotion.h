#pragma once
// Where a unit's frame stands in the move its segment plays: the painters of every body pose
// their figure from this, so that all units breathe, run, strike on the action frame, cast and
// fall alike.

#include <string>

#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

struct UnitMotion {
    enum Kind { Idle, Run, Attack, Skill, Dead, Other };

    Kind kind = Other;
    /// Through the segment, 0 at its first frame and 1 at its last.
    double t = 0;
    /// Of an attack or a skill: -1 at the first frame rising to 0 on the action frame, then up
    /// to 1 at the last frame; without an action frame the strike falls at the middle.
    double strike = 0;
    /// The N of skill_N, the phase (1 to 4) of a hero's attack, else 1.
    int number = 1;
    /// The segment's label, or empty.
    std::string label;

    static UnitMotion of(const FrameArt& frame);
};

} // namespace tq::content::anim
