#pragma once
// Reads the frame headers of an MP3 stream to learn its length without decoding it: the silent
// device keeps time by it, and every device refuses by it what is not an MP3 before decoding.

#include <cstdint>
#include <span>

namespace rt {

struct Mp3Summary {
    double lengthMillis = 0;
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
};

/// Throws AudioError when the bytes hold no MPEG audio frame.
Mp3Summary scanMp3(std::span<const std::uint8_t> bytes);

} // namespace rt
