#pragma once
// The packed bitmap sequence: the engine's own format for a run of ARGB frames. Big-endian: the
// magic "HVQ", the origin (two signed 16-bit numbers), a signed 8-bit frame count, then per frame
// its corner on the canvas, its width and height (signed 16-bit each) and its pixels as A, R, G,
// B bytes, row by row. Every length is checked against the bytes that remain before anything is
// made, so a stream that lies fails as a whole.

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"

namespace orvane {

class HvqSequence {
public:
    struct Frame {
        /// The picture's corner relative to the origin.
        int x = 0;
        int y = 0;
        rt::Ref<rt::BitmapData> bitmap;
    };

    static constexpr int MAX_FRAMES = 127;

    /// Throws ArgumentError with a readable reason for a stream that is not a whole sequence.
    static std::vector<Frame> read(std::span<const std::uint8_t> bytes);
    /// Writes frames at their canvas corners around the origin.
    static rt::Bytes write(int originX, int originY, const std::vector<Frame>& frames);
};

} // namespace orvane
