#pragma once
// Reads and writes PNG files for BitmapData. Reading bounds the input's size and the picture's
// (BitmapData::MAX_SIDE, BitmapData::MAX_PIXELS) before anything large is allocated.

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

class BitmapData;

class PngCodec {
public:
    /// The largest PNG file accepted.
    static constexpr std::size_t MAX_INPUT_BYTES = 64 * 1024 * 1024;

    /// Throws std::runtime_error naming what is wrong.
    static Ref<BitmapData> decode(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> encode(const BitmapData& bitmap);
};

} // namespace rt
