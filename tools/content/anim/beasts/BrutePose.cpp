/*
 * Works out the joint angles and effect strengths of a brute for one frame. BrutePose::of picks a
 * builder from the kind of motion and the name of the move. The strike moves set up three key
 * poses, rest, wind-up and blow, let struck blend between them, and then put glow, shock or rings
 * on the result. Idling, running and pounding take their phase from the frame number so that they
 * loop. Nothing is kept between calls, so frames can be posed in any order.
 */
#include "tools/content/anim/beasts/BrutePose.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::beasts {
namespace {

/// Where the wind-up of a strike is fullest, on the scale of UnitMotion::strike.
constexpr double WOUND = -0.35;
/// Figure units that a jet lifts the body at the top of its rise.
constexpr double JET_RISE = 80;
/// Figure units that a charge carries the body forward at its blow.
constexpr double CHARGE_REACH = 26;

// Moves the joint angles, the lean, the forward shift and the jaw from a to b. Effects such as
// power, quake, smear and lift are left out, so a builder has to set them on the blended pose; set
// on a wind-up or a blow they would be lost.
void blend(BrutePose& out, const BrutePose& a, const BrutePose& b, double t) {
    t = ease(t);
    out.lean = mix(a.lean, b.lean, t);
    out.forward = mix(a.forward, b.forward, t);
    out.frontThigh = mix(a.frontThigh, b.frontThigh, t);
    out.frontShin = mix(a.frontShin, b.frontShin, t);
    out.backThigh = mix(a.backThigh, b.backThigh, t);
    out.backShin = mix(a.backShin, b.backShin, t);
    out.frontUpper = mix(a.frontUpper, b.frontUpper, t);
    out.frontFore = mix(a.frontFore, b.frontFore, t);
    out.backUpper = mix(a.backUpper, b.backUpper, t);
    out.backFore = mix(a.backFore, b.backFore, t);
    out.headTilt = mix(a.headTilt, b.headTilt, t);
    out.jaw = mix(a.jaw, b.jaw, t);
}

/// Blends rest, wind-up and blow by the strike: rest at -1, wind-up at WOUND, blow at 0, rest at 1.
BrutePose struck(double strike, const BrutePose& rest, const BrutePose& wound, const BrutePose& blow) {
    BrutePose pose = rest;
    // Each stretch is scaled to run from 0 to 1 before blend eases it. A strike of -0.675 gives
    // 0.325 / 0.65, half way into the wind-up, and -0.175 gives half way from there to the blow.
    // Neighbouring stretches meet at the same key pose, so the limbs don't jump.
    if (strike < WOUND)
        blend(pose, rest, wound, (strike + 1) / (WOUND + 1));
    else if (strike <= 0)
        blend(pose, wound, blow, (strike - WOUND) / -WOUND);
    else
        blend(pose, blow, rest, strike);
    return pose;
}

BrutePose idlePose(int step, int steps) {
    BrutePose pose;
    // One full turn over the loop, so the frame after the last would equal frame 0. The max keeps
    // a count of zero from dividing by zero.
    double phase = TAU * step / std::max(1, steps);
    pose.breath = std::sin(phase);
    pose.lean = 0.14 - 0.08 * pose.breath;
    pose.headTilt = -0.1 * pose.breath;
    pose.frontUpper = 0.15 + 0.04 * pose.breath;
    pose.backUpper = -0.05 - 0.04 * pose.breath;
    // Breathing out, the knees give a little and the body sinks.
    double sink = 0.5 - 0.5 * pose.breath;
    // Thigh and shin turn by equal and opposite amounts, which bends the knee. At breath -1 sink
    // is 1 and the front leg stands at 0.75 and -0.65; at breath 1 it is back at 0.3 and -0.2.
    pose.frontThigh = 0.3 + 0.45 * sink;
    pose.frontShin = -0.2 - 0.45 * sink;
    pose.backThigh = -0.1 + 0.45 * sink;
    pose.backShin = -0.35 - 0.45 * sink;
    pose.flicker = phase;
    return pose;
}

BrutePose runPose(int step, int steps) {
    BrutePose pose;
    double phase = TAU * step / std::max(1, steps);
    double swing = std::sin(phase);
    pose.lean = 0.32;
    pose.frontThigh = 0.15 + 0.6 * swing;
    // The cosine is positive while the thigh swings forward, and the extra bend then picks the
    // foot up; on the way back the shin trails by just 0.25. At phase 0 the front shin is at -0.9
    // and the back one at -0.1.
    pose.frontShin = pose.frontThigh - 0.25 - 0.8 * std::max(0.0, std::cos(phase));
    pose.backThigh = 0.15 - 0.6 * swing;
    pose.backShin = pose.backThigh - 0.25 - 0.8 * std::max(0.0, -std::cos(phase));
    // Each arm swings against the leg of its own side.
    pose.frontUpper = 0.2 - 0.6 * swing;
    pose.frontFore = pose.frontUpper + 0.5;
    pose.backUpper = 0.2 + 0.6 * swing;
    pose.backFore = pose.backUpper + 0.5;
    pose.headTilt = 0.1;
    pose.flicker = phase;
    return pose;
}

BrutePose attackPose(double strike) {
    BrutePose rest;
    BrutePose wound = rest;
    wound.lean = -0.08;
    wound.frontUpper = -2.7;
    wound.frontFore = -3.0;
    wound.backUpper = 0.4;
    wound.backFore = 0.7;
    wound.frontThigh = 0.1;
    wound.backThigh = -0.35;
    wound.jaw = 0.4;
    wound.headTilt = -0.15;
    BrutePose blow = rest;
    blow.lean = 0.45;
    blow.forward = 8;
    blow.frontUpper = 1.45;
    blow.frontFore = 1.6;
    blow.backUpper = -0.5;
    blow.backFore = -0.2;
    blow.frontThigh = 0.6;
    blow.frontShin = -0.1;
    blow.backThigh = -0.45;
    blow.jaw = 1;
    blow.headTilt = 0.1;
    BrutePose pose = struck(strike, rest, wound, blow);
    // The test is exact: the arc shows just on a frame whose strike is 0.
    pose.smear = strike == 0 ? 1 : 0;
    return pose;
}

BrutePose slamPose(double strike) {
    BrutePose rest;
    BrutePose wound = rest;
    wound.lean = -0.15;
    wound.frontUpper = wound.backUpper = -2.8;
    wound.frontFore = wound.backFore = -3.1;
    wound.jaw = 0.8;
    wound.headTilt = -0.3;
    BrutePose blow = rest;
    blow.lean = 0.6;
    blow.forward = 6;
    blow.frontUpper = 1.1;
    blow.frontFore = 0.6;
    blow.backUpper = 0.9;
    blow.backFore = 0.5;
    blow.frontThigh = 0.7;
    blow.frontShin = -0.2;
    blow.backThigh = -0.4;
    blow.jaw = 1;
    BrutePose pose = struck(strike, rest, wound, blow);
    // The glow gathers up to the blow and is gone at strike 1, while the shock starts at full on
    // the blow and still stands at 0.4 by then.
    pose.power = strike < 0 ? ease(strike + 1) : 1 - strike;
    pose.quake = strike >= 0 ? 1 - strike * 0.6 : 0;
    pose.smear = strike == 0 ? 1 : 0;
    return pose;
}

BrutePose roarPose(double strike) {
    BrutePose rest;
    BrutePose wound = rest;
    wound.lean = 0.3;
    wound.frontUpper = 0.5;
    wound.frontFore = 1.2;
    wound.backUpper = 0.4;
    wound.backFore = 1.1;
    wound.headTilt = 0.3;
    BrutePose blow = rest;
    blow.lean = -0.18;
    blow.frontUpper = -2.0;
    blow.frontFore = -2.4;
    blow.backUpper = -2.3;
    blow.backFore = -2.7;
    blow.headTilt = -0.45;
    blow.jaw = 1;
    blow.frontThigh = 0.45;
    blow.backThigh = -0.35;
    BrutePose pose = struck(strike, rest, wound, blow);
    // The glow holds at 0.3 through the wind-up, jumps to 1 at WOUND and sinks to 0.5 by strike 1.
    // The rings start at 1 on the blow and end at 0.3.
    pose.power = strike < WOUND ? 0.3 : 1 - std::max(0.0, strike) * 0.5;
    pose.roar = strike >= 0 ? 0.3 + 0.7 * (1 - strike) : 0;
    return pose;
}

/// Head down, it crouches, then bowls forward on a long stride with its arms swept back, and
/// the dust flies at its feet as it strikes.
BrutePose chargePose(double strike) {
    BrutePose rest;
    BrutePose wound = rest;
    wound.lean = 0.35;
    // It draws back before it goes, so the way from wind-up to blow covers 32 units.
    wound.forward = -6;
    wound.headTilt = 0.35;
    wound.frontUpper = -0.6;
    wound.frontFore = -0.2;
    wound.backUpper = -0.8;
    wound.backFore = -0.4;
    wound.frontThigh = 0.75;
    wound.frontShin = -0.45;
    wound.backThigh = 0.2;
    wound.backShin = -0.9;
    wound.jaw = 0.3;
    BrutePose blow = rest;
    blow.lean = 0.95;
    blow.forward = CHARGE_REACH;
    blow.headTilt = 0.5;
    blow.frontUpper = -1.1;
    blow.frontFore = -0.7;
    blow.backUpper = -1.3;
    blow.backFore = -0.9;
    blow.frontThigh = 0.95;
    blow.frontShin = 0.1;
    blow.backThigh = -0.85;
    blow.backShin = -1.2;
    blow.jaw = 1;
    BrutePose pose = struck(strike, rest, wound, blow);
    pose.power = strike < WOUND ? 0.3 * ease((strike + 1) / (WOUND + 1)) : 1 - std::max(0.0, strike) * 0.7;
    pose.quake = strike >= 0 ? 0.8 * (1 - strike) : 0;
    return pose;
}

// The climb runs on t, while aim, glow and hover run on frame numbers. The body leaves the ground
// at t 0.2 and is at full height by 0.65.
BrutePose jetPose(double t, int step, int steps, int actionStep) {
    BrutePose pose;
    double rise = ease((t - 0.2) / 0.45);
    pose.lift = JET_RISE * rise;
    // The flames light just after t 0.15, before the feet leave the ground, and are full once rise
    // reaches 0.4.
    pose.jet = std::min(1.0, rise * 2 + 0.2 * static_cast<double>(t > 0.15));
    pose.frontThigh = mix(0.7, 0.2, rise);
    pose.frontShin = mix(-0.6, 0.05, rise);
    pose.backThigh = mix(0.2, -0.1, rise);
    pose.backShin = mix(-0.7, 0.0, rise);
    pose.lean = mix(0.35, 0.15, rise);
    // The cannons come forward and fire at the action frame, then keep aim while it hovers.
    double aim = ease(static_cast<double>(step) / std::max(1, actionStep));
    pose.frontUpper = mix(0.15, 1.35, aim);
    pose.frontFore = mix(0.35, 1.55, aim);
    pose.backUpper = mix(-0.05, 1.2, aim);
    pose.backFore = mix(0.2, 1.45, aim);
    pose.power = step >= actionStep ? (step == actionStep ? 1.0 : 0.6) : aim * 0.4;
    // A bob of three units whose period is the number of frames from the action frame on, so it
    // closes over that stretch. Scaling by rise keeps a standing body still.
    pose.lift += std::sin(TAU * step / std::max(1, steps - actionStep)) * 3 * rise;
    pose.flicker = step * 2.1;
    return pose;
}

BrutePose quakePose(int step, int actionStep, int steps) {
    if (step < actionStep) {
        // Borrows the wind-up of the slam and stops short of its blow: the strike goes from -1
        // towards -0.3. With actionStep 4 the frames get -1, -0.825, -0.65 and -0.475.
        BrutePose pose = slamPose(-1 + 0.7 * step / std::max(1, actionStep));
        pose.quake = 0;
        return pose;
    }
    // After the action frame the fists pound the ground in turn, a beat that loops.
    int beats = std::max(1, steps - actionStep);
    double phase = TAU * (step - actionStep) / beats;
    BrutePose pose;
    pose.lean = 0.5;
    pose.forward = 4;
    pose.frontThigh = 0.6;
    pose.frontShin = -0.2;
    pose.backThigh = -0.4;
    // The two add up to 1, so one fist rises as the other falls. With four beats front runs 1,
    // 0.5, 0, 0.5, and the shock below runs 1, 0.75, 1, 0.75.
    double front = 0.5 + 0.5 * std::cos(phase);
    double back = 1 - front;
    pose.frontUpper = mix(-2.2, 1.0, front);
    pose.frontFore = mix(-2.5, 0.6, front);
    pose.backUpper = mix(-2.2, 0.9, back);
    pose.backFore = mix(-2.5, 0.5, back);
    pose.jaw = 0.7;
    pose.power = 1;
    pose.quake = 0.5 + 0.5 * std::max(front, back);
    return pose;
}

BrutePose deadPose(double t) {
    BrutePose pose;
    pose.lean = -0.3;
    pose.headTilt = -0.4;
    pose.frontUpper = 0.9;
    pose.frontFore = 0.4;
    pose.backUpper = -0.7;
    pose.backFore = -0.3;
    pose.jaw = 0.7;
    pose.frontThigh = 0.2;
    pose.backThigh = -0.3;
    pose.fall = ease(t);
    pose.eyesClosed = t >= 1;
    if (t > 0) {
        // Falling, the limbs go slack along the body.
        double slack = ease(t);
        // Each mix starts from the value set above, or from the default for the shins, so the fall
        // grows out of the first pose without a jump.
        pose.lean = mix(pose.lean, 0.2, slack);
        pose.headTilt = mix(pose.headTilt, -1.0, slack);
        pose.frontUpper = mix(pose.frontUpper, -2.6, slack);
        pose.frontFore = mix(pose.frontFore, -2.9, slack);
        pose.backUpper = mix(pose.backUpper, -2.8, slack);
        pose.backFore = mix(pose.backFore, -3.0, slack);
        pose.frontThigh = mix(pose.frontThigh, 0.0, slack);
        pose.frontShin = mix(pose.frontShin, 0.0, slack);
        pose.backThigh = mix(pose.backThigh, -0.1, slack);
        pose.backShin = mix(pose.backShin, -0.5, slack);
        pose.jaw = mix(pose.jaw, 0.3, slack);
    }
    return pose;
}

} // namespace

BrutePose BrutePose::of(const UnitMotion& motion, int step, int steps, const std::string& move,
                        int actionStep) {
    // An unknown skill move falls back to the slam, and an unknown attack move to the blow of the
    // front arm.
    switch (motion.kind) {
    case UnitMotion::Idle: return idlePose(step, steps);
    case UnitMotion::Run: return runPose(step, steps);
    case UnitMotion::Attack: return move == "slam" ? slamPose(motion.strike) : attackPose(motion.strike);
    case UnitMotion::Skill:
        if (move == "roar")
            return roarPose(motion.strike);
        if (move == "jet")
            return jetPose(motion.t, step, steps, actionStep);
        if (move == "quake")
            return quakePose(step, actionStep, steps);
        if (move == "charge")
            return chargePose(motion.strike);
        return slamPose(motion.strike);
    case UnitMotion::Dead: return deadPose(motion.t);
    case UnitMotion::Other: break;
    }
    // A motion with no pose of its own gets the still first frame of the idle.
    return idlePose(0, 1);
}

} // namespace tq::content::anim::beasts
