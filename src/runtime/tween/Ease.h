#pragma once
// Easing curves: each maps the share of a tween's time gone by (0..1) to the share of the way
// covered, 0 at 0 and 1 at 1. Back and elastic overshoot on the way.

namespace rt {

using EaseFunction = double (*)(double);

namespace Ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

/// What a tween uses unless told otherwise: quick at first, settling gently.
inline constexpr EaseFunction standard = &quadOut;

} // namespace Ease
} // namespace rt
