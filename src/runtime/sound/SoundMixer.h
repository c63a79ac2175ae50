#pragma once
// What concerns all sound at once: the global volume, which scales every playback (also those
// started later), and the playbacks under way, which the mixer holds so that a channel lives until
// it ends even when nobody keeps it.

#include <cstddef>

#include "runtime/core/Object.h"

namespace rt {

class SoundChannel;

class SoundMixer {
public:
    static double volume();
    static void setVolume(double volume);
    /// Stops every playback; none of them reports its end.
    static void stopAll();
    /// Playbacks that sound or wait for their sound to load.
    static std::size_t channelCount();

private:
    friend class Sound;
    friend class SoundChannel;
    static void hold(const Ref<SoundChannel>& channel);
    static void forget(SoundChannel* channel);
};

} // namespace rt
