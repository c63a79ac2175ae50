/*
 * Applies and chains per-channel colour changes; apply() rounds and clamps, while concat() leaves
 * its sums unclamped.
 */
#include "runtime/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
    double v = value * multiplier + offset;
    // Negative and not-a-number results give 0, and the upper limit comes before the cast so that
    // the value fits.
    if (!(v > 0))
        return 0;
    return static_cast<std::uint32_t>(std::min(255.0, std::round(v)));
}

} // namespace

void ColorTransform::concat(const ColorTransform& then) {
    // Offsets go first, so that concat(*this) still reads the old multipliers. Times 2 plus 10,
    // then times 0.5 plus 5, becomes times 1 plus 10.
    redOffset = redOffset * then.redMultiplier + then.redOffset;
    greenOffset = greenOffset * then.greenMultiplier + then.greenOffset;
    blueOffset = blueOffset * then.blueMultiplier + then.blueOffset;
    alphaOffset = alphaOffset * then.alphaMultiplier + then.alphaOffset;
    redMultiplier *= then.redMultiplier;
    greenMultiplier *= then.greenMultiplier;
    blueMultiplier *= then.blueMultiplier;
    alphaMultiplier *= then.alphaMultiplier;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
    std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return a << 24 | r << 16 | g << 8 | b;
}

} // namespace rt
