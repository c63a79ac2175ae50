#pragma once
// Where the joints of a four-legged beast stand in one frame, posed from the frame's place in its
// move and the skill move that its look names.

#include <string>

#include "tools/content/anim/UnitMotion.h"

namespace tq::content::anim::beasts {

struct LegAngles {
    double upper = 0;
    double lower = 0;
};

struct QuadrupedPose {
    /// Nose-down tilt of the body about its middle, radians; negative rears up.
    double pitch = 0;
    double forward = 0;
    /// Height of the body above standing, in figure units (a leap).
    double lift = 0;
    double breath = 0;
    LegAngles frontNear{0.05, -0.05}, frontFar{-0.1, -0.05}, backNear{0.3, -0.2}, backFar{0.4, -0.1};
    /// Raise of the neck, radians; positive lifts the head.
    double neck = 0;
    double headTilt = 0;
    double jaw = 0;
    /// Tail angle from level, radians; positive lifts it.
    double tail = 0.5;
    /// Curled into a ball, 0 to 1, and the ball's turn.
    double curl = 0;
    double spin = 0;
    /// Head and legs drawn into the shell, 0 to 1.
    double withdraw = 0;
    /// Standing on the hind legs, 0 to 1.
    double rear = 0;
    double power = 0;
    double smear = 0;
    /// Breath or a burst from the mouth, 0 to 1.
    double breathFire = 0;
    /// Rocks or frost thrown up in front, 0 to 1.
    double burst = 0;
    /// Dust kicked up behind a charge, 0 to 1.
    double dust = 0;
    /// Rings of a roar, 0 to 1.
    double roar = 0;
    /// 0 standing to 1 lying on its side.
    double fall = 0;
    bool eyesClosed = false;
    double flicker = 0;

    /// The pose of a frame; `move` names the skill's move (breath, roll, flame, roar, pounce,
    /// shell; gore for an attack with the horn) and `leap` how high a pounce rises, in figure
    /// units.
    static QuadrupedPose of(const UnitMotion& motion, int step, int steps, const std::string& move,
                            double leap);
};

} // namespace tq::content::anim::beasts
