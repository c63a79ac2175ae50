#pragma once
// The loudness and the balance of one playback.

namespace rt {

struct SoundTransform {
    /// 0 (silent) .. 1 (as recorded).
    double volume = 1;
    /// -1 (left only) .. 1 (right only).
    double pan = 0;
    bool operator==(const SoundTransform&) const = default;
};

} // namespace rt
