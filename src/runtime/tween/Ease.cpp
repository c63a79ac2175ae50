/*
 * Computes the easing curves, mostly from their "in" forms: outOf mirrors a curve and inOutOf
 * joins two half-size copies of it. Bounce goes the other way, with bounceOut written out and
 * bounceIn mirrored from it. The functions keep no state.
 */
#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rt::Ease {
namespace {

/// How far back a back ease swings.
constexpr double backOvershoot = 1.70158;
constexpr double backInOutOvershoot = backOvershoot * 1.525;
/// The period of an elastic ease's wobble, as a share of its time.
constexpr double elasticPeriod = 0.3;
constexpr double elasticInOutPeriod = 0.45;
constexpr double twoPi = 2 * std::numbers::pi;

// The steps of a bounce: where each bounce lands and how high it rises.
constexpr double bounceScale = 7.5625;
constexpr double bounceSpan = 2.75;

// Turns the curve about its middle: quadOut(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <EaseFunction In>
double outOf(double t) {
    return 1 - In(1 - t);
}

// Both halves meet at 0.5 when In(1) is 1. For quadIn, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives
// 1 - 0.125 = 0.875.
template <EaseFunction In>
double inOutOf(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return outOf<quadIn>(t);
}
double quadInOut(double t) {
    return inOutOf<quadIn>(t);
}

double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    return outOf<cubicIn>(t);
}
double cubicInOut(double t) {
    return inOutOf<cubicIn>(t);
}

double backIn(double t) {
    // Negative until t passes 1.70158 / 2.70158, about 0.63, which is the swing back.
    return t * t * ((backOvershoot + 1) * t - backOvershoot);
}
double backOut(double t) {
    return outOf<backIn>(t);
}
double backInOut(double t) {
    // Not inOutOf<backIn>, because this curve uses the larger backInOutOvershoot.
    auto in = [](double u) { return u * u * ((backInOutOvershoot + 1) * u - backInOutOvershoot); };
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double elasticIn(double t) {
    // The formula alone would give about -0.0005 at 0, so the ends are answered exactly.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // A quarter period puts the sine at -1 when t is 1, so the curve arrives at 1.
    double shift = elasticPeriod / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * twoPi / elasticPeriod);
}
double elasticOut(double t) {
    return outOf<elasticIn>(t);
}
double elasticInOut(double t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    double shift = elasticInOutPeriod / 4;
    double u = 2 * t - 1;
    double wave = std::sin((u - shift) * twoPi / elasticInOutPeriod);
    // At u = 0 the wave is -1 and both branches give 0.5, so the halves join without a jump.
    if (u < 0)
        return -0.5 * std::pow(2, 10 * u) * wave;
    return 1 + 0.5 * std::pow(2, -10 * u) * wave;
}

// Four parabolas that meet at 1, where the bounces land. Between landings the value dips to 0.75,
// 0.9375 and 0.984375; each subtraction centres t on its dip.
double bounceOut(double t) {
    if (t < 1 / bounceSpan)
        return bounceScale * t * t;
    if (t < 2 / bounceSpan) {
        t -= 1.5 / bounceSpan;
        return bounceScale * t * t + 0.75;
    }
    if (t < 2.5 / bounceSpan) {
        t -= 2.25 / bounceSpan;
        return bounceScale * t * t + 0.9375;
    }
    t -= 2.625 / bounceSpan;
    return bounceScale * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return inOutOf<bounceIn>(t);
}

} // namespace rt::Ease
