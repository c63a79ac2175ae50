#pragma once
// MP3 data made by hand: frames of MPEG-1 layer III at 128 kbit/s whose sound data is all zeros
// (silence). At 48 kHz a frame lasts exactly 24 ms.

#include <cstdint>
#include <string>

#include "runtime/core/Value.h"

namespace rt::test {

constexpr double mp3FrameMillis = 24;
constexpr std::size_t mp3FrameBytes = 384; // 144 * 128000 / 48000

inline Bytes mp3Frames(int frames, bool withSummaryFrame = false, bool withId3 = false) {
    Bytes out;
    if (withId3) {
        // An ID3v2.3 tag of 20 bytes of padding.
        out.insert(out.end(), {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20});
        out.insert(out.end(), 20, 0);
    }
    auto frame = [&](bool summary) {
        std::size_t at = out.size();
        out.insert(out.end(), {0xFF, 0xFB, 0x94, 0x00});
        out.insert(out.end(), mp3FrameBytes - 4, 0);
        if (summary) {
            const char* tag = "Info";
            std::copy(tag, tag + 4, out.begin() + static_cast<long>(at + 4 + 32));
        }
    };
    if (withSummaryFrame)
        frame(true);
    for (int i = 0; i < frames; ++i)
        frame(false);
    return out;
}

} // namespace rt::test
