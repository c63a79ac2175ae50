/*
 * Builds a colour adjustment from four integers through the runtime's matrix factory, and an
 * outline as a glow with fixed blur and strength.
 */
#include "orvane/framework/assistant/utils/Effect.h"

namespace orvane {
namespace {
constexpr double STROKE_BLUR = 3;
constexpr double STROKE_STRENGTH = 3;
} // namespace

rt::ColorMatrixFilter Effect::GetColorMatrixFilter(int brightness, int contrast, int hue, int saturation) {
    return rt::ColorMatrixFilter::adjustment(brightness, contrast, hue, saturation);
}

rt::GlowFilter Effect::GetStroke(std::uint32_t color) {
    return effect::glow(color, STROKE_BLUR, STROKE_STRENGTH);
}

} // namespace orvane
