/*
 * Keeps the clips and voices of a device without output as plain numbers. A clip is just its
 * length, taken from a scan of the MP3 data, and a voice remembers when it began and how long it
 * runs. Nothing is updated as time passes: position() and playing() work out their answers from
 * the clock at each call. play() needs a clip id that decode() gave and release() has not yet
 * removed.
 */
#include "runtime/sound/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "runtime/host/Host.h"
#include "runtime/sound/Mp3Frames.h"

namespace rt {

SilentAudioDevice::SilentAudioDevice(Clock clock) : clock_(std::move(clock)) {}

double SilentAudioDevice::now() const {
    return clock_ ? clock_() : Host::current().millis();
}

AudioDevice::ClipId SilentAudioDevice::decode(std::span<const std::uint8_t> bytes) {
    Mp3Summary summary = scanMp3(bytes);
    ClipId id = nextClip_++;
    clips_[id] = summary.lengthMillis;
    return id;
}

void SilentAudioDevice::release(ClipId clip) {
    // stop() only marks a voice and erases nothing, so the loop over the map stays valid.
    for (auto& [id, voice] : voices_) {
        if (voice.clip == clip)
            stop(id);
    }
    clips_.erase(clip);
}

double SilentAudioDevice::clipLength(ClipId clip) const {
    auto found = clips_.find(clip);
    return found == clips_.end() ? 0 : found->second;
}

double SilentAudioDevice::elapsed(const Voice& v) const {
    return std::max(0.0, now() - v.startedAt);
}

void SilentAudioDevice::forgetEnded() {
    // Stopped and ended voices are kept for their positions until the voice table needs room.
    std::erase_if(voices_, [this](const auto& entry) { return !playing(entry.first); });
}

AudioDevice::VoiceId SilentAudioDevice::play(ClipId clip, double startMs, int loops, double volume,
                                             double pan) {
    auto found = clips_.find(clip);
    if (found == clips_.end())
        return none;
    if (playingCount() >= maxVoices)
        return none;
    // Fewer than maxVoices voices are playing here, so the clearing frees more than three quarters
    // of the table.
    if (voices_.size() >= 4 * static_cast<std::size_t>(maxVoices))
        forgetEnded();
    double length = found->second;
    double start = std::clamp(startMs, 0.0, length);
    VoiceId id = nextVoice_++;
    // After a wrap the next id must not be none, which play() returns for a failure.
    if (nextVoice_ == none)
        nextVoice_ = 1;
    // With a 1000 ms clip, startMs 200 and loops 2, each of the 3 passes lasts 800 ms and the
    // voice ends after 2400 ms.
    voices_[id] = Voice{clip, start, length - start, std::max(loops, 0) + 1, now(), volume, pan};
    return id;
}

void SilentAudioDevice::stop(VoiceId voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.stopped)
        return;
    // Read before the flag is set, because position() answers stoppedPosition for a stopped voice.
    found->second.stoppedPosition = position(voice);
    found->second.stopped = true;
}

void SilentAudioDevice::setVoiceVolume(VoiceId voice, double volume, double pan) {
    auto found = voices_.find(voice);
    if (found == voices_.end())
        return;
    found->second.volume = volume;
    found->second.pan = pan;
}

const SilentAudioDevice::Voice* SilentAudioDevice::find(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

double SilentAudioDevice::position(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v)
        return 0;
    if (v->stopped)
        return v->stoppedPosition;
    double total = v->passMs * v->passes;
    double t = elapsed(*v);
    // A pass of no length returns here too, before fmod could divide by zero.
    if (t >= total || v->passMs <= 0)
        return v->startMs + v->passMs;
    // With startMs 200 and passes of 800 ms, 1700 ms after the start gives 200 + 100 = 300.
    return v->startMs + std::fmod(t, v->passMs);
}

bool SilentAudioDevice::playing(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && !v->stopped && elapsed(*v) < v->passMs * v->passes;
}

int SilentAudioDevice::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [this](const auto& entry) { return playing(entry.first); }));
}

double SilentAudioDevice::voiceVolume(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0;
}

double SilentAudioDevice::voicePan(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->pan : 0;
}

} // namespace rt
