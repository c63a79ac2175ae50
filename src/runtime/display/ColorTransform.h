#pragma once
// A change of colour applied to every pixel: each channel is multiplied, then offset (offsets in
// 0..255 units), and the result is clamped. Used when drawing into a bitmap.

#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }
    /// Only the alpha multiplier differs from identity: drawing can apply it as an opacity.
    bool isAlphaOnly() const {
        ColorTransform t = *this;
        t.alphaMultiplier = 1;
        return t.isIdentity();
    }
    /// Afterwards this transform does what it did, then what `then` does.
    void concat(const ColorTransform& then);
    /// Applies the transform to one unpremultiplied 0xAARRGGBB pixel.
    std::uint32_t apply(std::uint32_t argb) const;

    bool operator==(const ColorTransform& o) const = default;
};

} // namespace rt
