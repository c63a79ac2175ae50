#pragma once
// A view of premultiplied 32-bit ARGB pixels in memory, as the renderer and the filters work on them.

#include <cstdint>

namespace rt {

struct PixelSpan {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels from the start of one row to the start of the next.
    int stride = 0;

    std::uint32_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
};

} // namespace rt
