#include "tools/content/anim/beasts/QuadrupedPose.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::beasts {
namespace {

using anim::mix;

/// Where the wind-up of a strike is fullest, on the scale of UnitMotion::strike.
constexpr double QUADRUPED_WOUND = -0.4;
/// How far a roll has curled on its way into the ball and out of it.
constexpr double HALF_CURL = 0.5;

LegAngles mix(const LegAngles& a, const LegAngles& b, double t) {
    return {mix(a.upper, b.upper, t), mix(a.lower, b.lower, t)};
}

QuadrupedPose quadrupedBlend(const QuadrupedPose& a, const QuadrupedPose& b, double t) {
    t = ease(t);
    QuadrupedPose out = a;
    out.pitch = mix(a.pitch, b.pitch, t);
    out.forward = mix(a.forward, b.forward, t);
    out.lift = mix(a.lift, b.lift, t);
    out.frontNear = mix(a.frontNear, b.frontNear, t);
    out.frontFar = mix(a.frontFar, b.frontFar, t);
    out.backNear = mix(a.backNear, b.backNear, t);
    out.backFar = mix(a.backFar, b.backFar, t);
    out.neck = mix(a.neck, b.neck, t);
    out.headTilt = mix(a.headTilt, b.headTilt, t);
    out.jaw = mix(a.jaw, b.jaw, t);
    out.tail = mix(a.tail, b.tail, t);
    out.curl = mix(a.curl, b.curl, t);
    out.withdraw = mix(a.withdraw, b.withdraw, t);
    out.rear = mix(a.rear, b.rear, t);
    return out;
}

/// Rest at -1, wind-up at QUADRUPED_WOUND, blow at 0, rest again at 1.
QuadrupedPose quadrupedStruck(double strike, const QuadrupedPose& rest, const QuadrupedPose& wound,
                              const QuadrupedPose& blow) {
    if (strike < QUADRUPED_WOUND)
        return quadrupedBlend(rest, wound, (strike + 1) / (QUADRUPED_WOUND + 1));
    if (strike <= 0)
        return quadrupedBlend(wound, blow, (strike - QUADRUPED_WOUND) / -QUADRUPED_WOUND);
    return quadrupedBlend(blow, rest, strike);
}

/// How much of the blow is left: rising to 1 on the action frame, fading after it.
double afterglow(double strike) {
    return strike < QUADRUPED_WOUND ? 0
           : strike <= 0            ? ease((strike - QUADRUPED_WOUND) / -QUADRUPED_WOUND)
                                    : 1 - strike * 0.7;
}

QuadrupedPose quadrupedIdle(int step, int steps) {
    QuadrupedPose pose;
    double phase = TAU * step / std::max(1, steps);
    pose.breath = std::sin(phase);
    pose.neck = 0.08 * pose.breath;
    // Breathing out, the legs give a little and the body sinks.
    double sink = 0.5 - 0.5 * pose.breath;
    pose.frontNear.lower -= 0.2 * sink;
    pose.frontNear.upper += 0.1 * sink;
    pose.frontFar.lower -= 0.2 * sink;
    pose.frontFar.upper += 0.1 * sink;
    pose.backNear.lower += 0.2 * sink;
    pose.backNear.upper -= 0.1 * sink;
    pose.backFar.lower += 0.2 * sink;
    pose.backFar.upper -= 0.1 * sink;
    pose.headTilt = -0.04 * pose.breath;
    pose.tail = 0.5 + 0.2 * std::sin(phase + 1);
    pose.flicker = phase;
    return pose;
}

QuadrupedPose quadrupedRun(int step, int steps) {
    QuadrupedPose pose;
    double phase = TAU * step / std::max(1, steps);
    auto leg = [](double p, bool front) {
        double swing = std::sin(p);
        double lift = std::max(0.0, std::cos(p));
        return front ? LegAngles{0.7 * swing, 0.7 * swing - 0.2 + 0.9 * lift}
                     : LegAngles{0.6 * swing, 0.6 * swing + 0.3 - 0.9 * lift};
    };
    pose.frontNear = leg(phase, true);
    pose.frontFar = leg(phase + 0.6, true);
    pose.backNear = leg(phase + M_PI, false);
    pose.backFar = leg(phase + M_PI + 0.6, false);
    pose.pitch = 0.07 * std::sin(phase);
    pose.neck = -0.05 - 0.08 * std::sin(phase);
    pose.tail = 0.35 + 0.12 * std::cos(phase);
    pose.flicker = phase;
    return pose;
}

QuadrupedPose quadrupedAttack(double strike) {
    QuadrupedPose rest;
    QuadrupedPose wound = rest;
    wound.forward = -8;
    wound.pitch = -0.12;
    wound.neck = 0.3;
    wound.jaw = 0.4;
    wound.frontNear = {-0.5, 0.2};
    wound.backNear = {0.35, 0.6};
    wound.backFar = {0.45, 0.7};
    wound.tail = 0.9;
    QuadrupedPose blow = rest;
    blow.forward = 14;
    blow.pitch = 0.12;
    blow.neck = -0.15;
    blow.headTilt = -0.2;
    blow.jaw = 1;
    blow.frontNear = {1.5, 1.9};
    blow.frontFar = {0.6, 0.3};
    blow.backNear = {-0.5, -0.2};
    blow.backFar = {-0.4, -0.1};
    blow.tail = 0.2;
    QuadrupedPose pose = quadrupedStruck(strike, rest, wound, blow);
    pose.smear = strike == 0 ? 1 : 0;
    return pose;
}

QuadrupedPose gorePose(double strike) {
    QuadrupedPose rest;
    QuadrupedPose wound = rest;
    // The head goes down and back for the charge, then the horn hooks up through the target.
    wound.forward = -10;
    wound.neck = -0.35;
    wound.headTilt = 0.4;
    wound.frontNear = {0.3, 0.1};
    wound.backNear = {0.3, 0.5};
    wound.backFar = {0.4, 0.6};
    QuadrupedPose blow = rest;
    blow.forward = 18;
    blow.pitch = 0.1;
    blow.neck = -0.2;
    blow.headTilt = -0.15;
    blow.frontNear = {0.6, 0.4};
    blow.frontFar = {-0.3, -0.2};
    blow.backNear = {-0.6, -0.3};
    blow.backFar = {-0.5, -0.2};
    blow.tail = 0.9;
    QuadrupedPose pose = quadrupedStruck(strike, rest, wound, blow);
    pose.dust = strike >= QUADRUPED_WOUND ? 1 - std::abs(strike) : 0;
    return pose;
}

QuadrupedPose breathPose(double strike, int step) {
    QuadrupedPose rest;
    QuadrupedPose wound = rest;
    wound.neck = 0.5;
    wound.headTilt = 0.3;
    wound.forward = -5;
    wound.pitch = -0.08;
    wound.jaw = 0.3;
    QuadrupedPose blow = rest;
    blow.neck = -0.1;
    blow.headTilt = -0.25;
    blow.forward = 6;
    blow.jaw = 1;
    blow.frontNear = {0.5, 0.3};
    blow.backNear = {-0.3, 0};
    QuadrupedPose pose = quadrupedStruck(strike, rest, wound, blow);
    pose.breathFire = strike >= 0 ? 1 - strike * 0.6 : 0;
    pose.power = afterglow(strike);
    pose.flicker = step * 1.7;
    return pose;
}

QuadrupedPose rollPose(double strike, double t) {
    QuadrupedPose pose;
    // Half curled on the first and last frames, a closed ball between them.
    double curl = HALF_CURL + (1 - HALF_CURL) * ease(std::min(t, 1 - t) / 0.2);
    pose.curl = curl;
    pose.spin = t * TAU * 1.5;
    pose.forward = 40 * std::sin(std::clamp(t, 0.0, 1.0) * M_PI) * curl;
    pose.burst = strike >= 0 ? 1 - strike : 0;
    pose.power = afterglow(strike);
    return pose;
}

QuadrupedPose flamePose(double strike, int step) {
    QuadrupedPose rest;
    QuadrupedPose wound = rest;
    wound.neck = 0.35;
    wound.tail = 1.3;
    wound.pitch = -0.1;
    wound.forward = -4;
    QuadrupedPose blow = rest;
    blow.neck = -0.05;
    blow.headTilt = -0.15;
    blow.jaw = 1;
    blow.tail = 1.1;
    blow.forward = 6;
    QuadrupedPose pose = quadrupedStruck(strike, rest, wound, blow);
    pose.power = std::max(0.3, afterglow(strike));
    pose.breathFire = strike >= 0 ? 1 - strike * 0.5 : 0;
    pose.flicker = step * 1.9;
    return pose;
}

QuadrupedPose quadrupedRoar(double strike, int step) {
    QuadrupedPose rest;
    QuadrupedPose wound = rest;
    wound.rear = 1;
    wound.frontNear = {1.4, 2.2};
    wound.frontFar = {1.0, 1.9};
    wound.neck = 0.3;
    wound.jaw = 0.5;
    wound.tail = 0.1;
    QuadrupedPose blow = rest;
    blow.rear = 0.55;
    blow.frontNear = {0.9, 1.4};
    blow.frontFar = {0.6, 1.1};
    blow.neck = 0.5;
    blow.headTilt = 0.2;
    blow.jaw = 1;
    blow.tail = 0.9;
    QuadrupedPose pose = quadrupedStruck(strike, rest, wound, blow);
    pose.roar = strike >= 0 ? 1 - strike * 0.6 : 0;
    pose.power = afterglow(strike);
    pose.flicker = step * 1.3;
    return pose;
}

QuadrupedPose pouncePose(double strike, double leapHeight) {
    QuadrupedPose rest;
    QuadrupedPose crouch = rest;
    crouch.frontNear = {0.6, -0.6};
    crouch.frontFar = {0.5, -0.6};
    crouch.backNear = {-0.9, 0.9};
    crouch.backFar = {-0.8, 0.9};
    crouch.neck = -0.1;
    crouch.tail = 0.2;
    QuadrupedPose leap = rest;
    leap.lift = leapHeight;
    leap.forward = 24;
    leap.pitch = 0.15;
    leap.frontNear = {1.6, 1.9};
    leap.frontFar = {1.4, 1.7};
    leap.backNear = {-1.2, -1.0};
    leap.backFar = {-1.1, -0.9};
    leap.jaw = 1;
    leap.tail = 0.1;
    QuadrupedPose pose = quadrupedStruck(strike, rest, crouch, leap);
    if (strike > 0) {
        // Down it comes before it settles.
        pose.lift = leapHeight * std::max(0.0, 1 - strike * 1.6);
    }
    pose.power = afterglow(strike);
    pose.smear = strike == 0 ? 1 : 0;
    pose.burst = strike > 0 ? 1 - strike : 0;
    return pose;
}

QuadrupedPose shellPose(double strike, double t) {
    QuadrupedPose pose;
    pose.withdraw = ease(std::min(t / 0.25, 1.0)) * ease(std::min((1 - t) / 0.2 + 0.001, 1.0));
    pose.power = std::max(pose.withdraw * 0.5, afterglow(strike));
    pose.burst = strike >= 0 ? 1 - strike * 0.7 : 0;
    pose.lift = -6 * pose.withdraw;
    return pose;
}

QuadrupedPose quadrupedDead(double t) {
    QuadrupedPose recoil;
    recoil.pitch = -0.1;
    recoil.forward = -6;
    recoil.neck = 0.25;
    recoil.headTilt = -0.1;
    recoil.jaw = 0.8;
    recoil.frontNear = {0.4, 0.2};
    recoil.frontFar = {0.25, 0.1};
    recoil.backNear = {-0.3, 0.1};
    recoil.tail = 0.1;
    if (t <= 0)
        return recoil;
    QuadrupedPose lying = recoil;
    lying.pitch = 0;
    lying.neck = -0.25;
    lying.headTilt = 0.25;
    lying.jaw = 0.25;
    lying.frontNear = {1.35, 1.45};
    lying.frontFar = {1.2, 1.3};
    lying.backNear = {1.2, 1.35};
    lying.backFar = {1.05, 1.2};
    lying.tail = -0.15;
    QuadrupedPose pose = quadrupedBlend(recoil, lying, t);
    pose.fall = ease(t);
    pose.eyesClosed = t >= 1;
    return pose;
}

} // namespace

QuadrupedPose QuadrupedPose::of(const UnitMotion& motion, int step, int steps, const std::string& move,
                                double leap) {
    switch (motion.kind) {
    case UnitMotion::Idle: return quadrupedIdle(step, steps);
    case UnitMotion::Run: return quadrupedRun(step, steps);
    case UnitMotion::Attack: return move == "gore" ? gorePose(motion.strike) : quadrupedAttack(motion.strike);
    case UnitMotion::Skill:
        if (move == "roll")
            return rollPose(motion.strike, motion.t);
        if (move == "flame")
            return flamePose(motion.strike, step);
        if (move == "roar")
            return quadrupedRoar(motion.strike, step);
        if (move == "pounce")
            return pouncePose(motion.strike, leap);
        if (move == "shell")
            return shellPose(motion.strike, motion.t);
        return breathPose(motion.strike, step);
    case UnitMotion::Dead: return quadrupedDead(motion.t);
    case UnitMotion::Other: break;
    }
    return quadrupedIdle(0, 1);
}

} // namespace tq::content::anim::beasts
