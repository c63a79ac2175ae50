#pragma once
// For the display list's own .cpp files: conversions between straight and premultiplied ARGB.

#include <algorithm>
#include <cstdint>

namespace rt::detail {

/// The largest value of an 8-bit colour channel.
inline constexpr double CHANNEL_MAX = 255;
/// The alpha bits of a fully opaque ARGB pixel.
inline constexpr std::uint32_t OPAQUE = 0xFF000000;

inline std::uint32_t premultiplied(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 0xFF)
        return argb;
    if (a == 0)
        return 0;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale((argb >> 16) & 0xFF) << 16 | scale((argb >> 8) & 0xFF) << 8 | scale(argb & 0xFF);
}

inline std::uint32_t unpremultiplied(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0xFF)
        return p;
    if (a == 0)
        return 0;
    auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | scale((p >> 16) & 0xFF) << 16 | scale((p >> 8) & 0xFF) << 8 | scale(p & 0xFF);
}

} // namespace rt::detail
