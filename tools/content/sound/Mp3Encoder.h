#pragma once
// Encodes a finished sound as an MP3 stream of the game's sound files: mono at the signal's rate,
// a constant modest bit rate, led by a summary frame that tells decoders the encoder's delay and
// padding, so that the sound plays without the gap in front.

#include <cstdint>
#include <vector>

#include "tools/content/sound/SoundSignal.h"

namespace tq::content::sound {

class Mp3Encoder {
public:
    /// Enough for short effects that are mostly noise.
    static constexpr int KILOBITS_PER_SECOND = 64;

    /// Throws std::runtime_error when the encoder refuses its settings or the samples.
    static std::vector<std::uint8_t> encode(const SoundSignal& signal);
};

} // namespace tq::content::sound
