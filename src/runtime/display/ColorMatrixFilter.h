#pragma once
// A colour change by a 4 x 5 matrix over unpremultiplied channels, in the usual 20-number form:
// each output of red, green, blue and alpha is m[0..3] dotted with (r, g, b, a) plus m[4], with
// the offset in 0..255 units.

#include <array>

#include "runtime/display/PixelSpan.h"

namespace rt {

struct ColorMatrixFilter {
    static constexpr std::array<double, 20> IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                        0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    std::array<double, 20> matrix = IDENTITY;

    /// The usual picture adjustment: brightness -100..100, contrast -100..100, hue -180..180
    /// degrees, saturation -100..100; out-of-range values are clamped.
    static ColorMatrixFilter adjustment(double brightness, double contrast, double hue, double saturation);
    /// Luminance-weighted grey.
    static ColorMatrixFilter greyscale();

    void apply(const PixelSpan& pixels) const;

    bool operator==(const ColorMatrixFilter& o) const = default;
};

} // namespace rt
