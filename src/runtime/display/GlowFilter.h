#pragma once
// An outer glow: a blurred copy of the object's shape in one colour, drawn beneath the object.
// A hard outline is a glow with a small blur and a large strength.

#include <cstdint>

#include "runtime/display/PixelSpan.h"
#include "runtime/display/Point.h"

namespace rt {

struct GlowFilter {
    static constexpr double MAX_BLUR = 255;
    static constexpr int MAX_QUALITY = 3;

    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    /// Multiplies the glow's opacity before it is clamped.
    double strength = 2;
    /// Box-blur passes: 1 is a box, 3 is close to a Gaussian.
    int quality = 1;

    /// How far the glow reaches beyond the object on each side, in pixels (x: left and right,
    /// y: top and bottom).
    Point reach() const;
    /// Applies the glow in place; the span must already hold reach() around the shape.
    void apply(const PixelSpan& pixels) const;

    bool operator==(const GlowFilter& o) const = default;
};

} // namespace rt
