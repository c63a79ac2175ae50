/*
 * Holds the global volume and a reference to each playback under way; Sound::play() adds a channel
 * and SoundChannel::end() takes it out.
 */
#include "runtime/sound/SoundMixer.h"

#include <algorithm>
#include <vector>

#include "runtime/sound/SoundChannel.h"

namespace rt {
namespace {

struct MixerState {
    double volume = 1;
    std::vector<Ref<SoundChannel>> channels;
};

MixerState& mixerState() {
    static MixerState s;
    return s;
}

} // namespace

double SoundMixer::volume() {
    return mixerState().volume;
}

void SoundMixer::setVolume(double volume) {
    // Set before the loop, because applyVolume() reads it back; waiting channels pick it up in
    // start().
    mixerState().volume = volume;
    for (const auto& channel : std::vector<Ref<SoundChannel>>(mixerState().channels))
        channel->applyVolume();
}

void SoundMixer::stopAll() {
    // A copy, since stop() makes each channel remove itself from the list.
    for (const auto& channel : std::vector<Ref<SoundChannel>>(mixerState().channels))
        channel->stop();
    mixerState().channels.clear();
}

std::size_t SoundMixer::channelCount() {
    return mixerState().channels.size();
}

void SoundMixer::hold(const Ref<SoundChannel>& channel) {
    mixerState().channels.push_back(channel);
}

void SoundMixer::forget(SoundChannel* channel) {
    auto& channels = mixerState().channels;
    channels.erase(std::remove(channels.begin(), channels.end(), channel), channels.end());
}

} // namespace rt
