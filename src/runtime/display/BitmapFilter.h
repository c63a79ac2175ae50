#pragma once
// One entry of a display object's filter list. Filters are values: a list holds its own copies.

#include <variant>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"

namespace rt {

using BitmapFilter = std::variant<GlowFilter, ColorMatrixFilter>;

/// How far the filter draws beyond the object on each side (x: left and right, y: top and bottom).
Point filterReach(const BitmapFilter& filter);
void applyFilter(const BitmapFilter& filter, const PixelSpan& pixels);

} // namespace rt
