#pragma once
// Where the joints of a brute stand in one frame: a hulking two-legged body with long heavy arms,
// posed from the frame's place in its move and the skill move that its look names.

#include <string>

#include "tools/content/anim/UnitMotion.h"

namespace tq::content::anim::beasts {

struct BrutePose {
    /// Forward tilt of the torso about the hip, radians.
    double lean = 0.12;
    double forward = 0;
    /// Chest swell of breathing, -1 to 1.
    double breath = 0;
    /// Thigh and shin angles from straight down, front and back leg.
    double frontThigh = 0.3, frontShin = -0.2;
    double backThigh = -0.1, backShin = -0.35;
    /// Upper arm and forearm angles, front and back arm.
    double frontUpper = 0.15, frontFore = 0.35;
    double backUpper = -0.05, backFore = 0.2;
    double headTilt = 0;
    /// 0 closed to 1 wide open.
    double jaw = 0;
    /// Height above the ground, in figure units.
    double lift = 0;
    /// 0 standing to 1 lying on the face.
    double fall = 0;
    /// The glow of a skill, 0 to 1.
    double power = 0;
    /// The arc of a strike on the action frame, 0 for none.
    double smear = 0;
    /// A shock on the ground in front, 0 to 1.
    double quake = 0;
    /// Jet flames under the feet, 0 to 1.
    double jet = 0;
    /// Rings of a roar, 0 to 1.
    double roar = 0;
    bool eyesClosed = false;
    /// A phase that runs through every loop, for flames and flicker.
    double flicker = 0;

    /// The pose of a frame; `move` names the move of a skill (slam, the default, roar, jet, quake,
    /// charge) or of an attack (slam, or none for a blow of the front arm).
    static BrutePose of(const UnitMotion& motion, int step, int steps, const std::string& move,
                        int actionStep);
};

} // namespace tq::content::anim::beasts
