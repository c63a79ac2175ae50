/*
 * Passes each call to whichever filter the variant holds; only a glow reports drawing beyond the
 * object's edges.
 */
#include "runtime/display/BitmapFilter.h"

namespace rt {

Point filterReach(const BitmapFilter& filter) {
    if (auto* glow = std::get_if<GlowFilter>(&filter))
        return glow->reach();
    return {};
}

void applyFilter(const BitmapFilter& filter, const PixelSpan& pixels) {
    std::visit([&](const auto& f) { f.apply(pixels); }, filter);
}

} // namespace rt
