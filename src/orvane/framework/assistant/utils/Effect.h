#pragma once
// The display filters that every control shares: the grey of a disabled control, the glows and
// outlines of highlighted ones, and two factories for adjusted colours and thin outlines. Filter
// lists hold copies, so the shared values are never changed through a display object.

#include <cstdint>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"

namespace orvane {

namespace effect {
// The luminance weights of the grey filter.
inline constexpr double RED_WEIGHT = 0.3086;
inline constexpr double GREEN_WEIGHT = 0.6094;
inline constexpr double BLUE_WEIGHT = 0.0820;

/// An outer glow of quality 1 at full alpha that keeps the object visible.
constexpr rt::GlowFilter glow(std::uint32_t color, double blur, double strength) {
    return rt::GlowFilter{
        .color = color, .alpha = 1, .blurX = blur, .blurY = blur, .strength = strength, .quality = 1};
}
} // namespace effect

class Effect {
public:
    Effect() = delete;

    /// Each colour channel becomes the weighted luminance of the three; alpha stays.
    // clang-format off
    static constexpr rt::ColorMatrixFilter GRAY_FILTER{{
        effect::RED_WEIGHT, effect::GREEN_WEIGHT, effect::BLUE_WEIGHT, 0, 0,
        effect::RED_WEIGHT, effect::GREEN_WEIGHT, effect::BLUE_WEIGHT, 0, 0,
        effect::RED_WEIGHT, effect::GREEN_WEIGHT, effect::BLUE_WEIGHT, 0, 0,
        0,                  0,                    0,                   1, 0,
    }};
    // clang-format on
    static constexpr rt::GlowFilter GLOW = effect::glow(0xFFFFFF, 6, 2);
    static constexpr rt::GlowFilter WHITE_GLOW = effect::glow(0xFFFFFF, 8, 4);
    static constexpr rt::GlowFilter RED_GLOW = effect::glow(0xBA0000, 8, 4);
    /// A hard black outline: a small blur with a large strength.
    static constexpr rt::GlowFilter BLACK_STROKE = effect::glow(0x000000, 2, 32);
    static constexpr rt::GlowFilter YELLOW_GLOW = effect::glow(0xFFFF00, 3, 5);
    static constexpr rt::GlowFilter BLUE_GLOW = effect::glow(0x0000FF, 3, 3);

    /// The usual picture adjustment of brightness, contrast, hue and saturation.
    static rt::ColorMatrixFilter GetColorMatrixFilter(int brightness, int contrast, int hue, int saturation);
    /// A thin outline of the colour (0xRRGGBB).
    static rt::GlowFilter GetStroke(std::uint32_t color);
};

} // namespace orvane
