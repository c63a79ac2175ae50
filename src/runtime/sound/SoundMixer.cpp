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

MixerState& state() {
    static MixerState s;
    return s;
}

} // namespace

double SoundMixer::volume() {
    return state().volume;
}

void SoundMixer::setVolume(double volume) {
    state().volume = volume;
    for (const auto& channel : std::vector<Ref<SoundChannel>>(state().channels))
        channel->applyVolume();
}

void SoundMixer::stopAll() {
    for (const auto& channel : std::vector<Ref<SoundChannel>>(state().channels))
        channel->stop();
    state().channels.clear();
}

std::size_t SoundMixer::channelCount() {
    return state().channels.size();
}

void SoundMixer::hold(const Ref<SoundChannel>& channel) {
    state().channels.push_back(channel);
}

void SoundMixer::forget(SoundChannel* channel) {
    auto& channels = state().channels;
    channels.erase(std::remove(channels.begin(), channels.end(), channel), channels.end());
}

} // namespace rt
