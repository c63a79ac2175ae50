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

    /// What the header of a PNG file tells.
    struct Header {
        int width = 0;
        int height = 0;
        bool transparent = false;
    };

    /// Throws std::runtime_error naming what is wrong.
    static Ref<BitmapData> decode(std::span<const std::uint8_t> bytes);
    /// Reads only the header, with the same checks of size as decode().
    static Header readHeader(std::span<const std::uint8_t> bytes);
    /// Decodes the whole file into premultiplied pixels, row by row, into room for the header's
    /// width times height of them.
    static void decodeInto(std::span<const std::uint8_t> bytes, std::uint32_t* pixels);
    static std::vector<std::uint8_t> encode(const BitmapData& bitmap);
};

} // namespace rt
