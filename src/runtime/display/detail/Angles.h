#pragma once
// For the display list's own .cpp files: the measure of turns in degrees.

namespace rt::detail {

inline constexpr double DEGREES_PER_HALF_TURN = 180;

} // namespace rt::detail
