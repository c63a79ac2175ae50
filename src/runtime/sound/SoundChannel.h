#pragma once
// One playback of a Sound: its position, its loudness, and Event::SOUND_COMPLETE when its last
// pass ends, delivered between frames. A playback asked for before its sound has loaded waits and
// starts when the sound is ready (its position stays 0 until then; if the load fails it never
// starts). Made by Sound::play().

#include "runtime/event/EventDispatcher.h"
#include "runtime/host/Scheduler.h"
#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class Sound;

class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Ref<Sound> sound, double startMs, int loops, SoundTransform transform);
    ~SoundChannel() override;

    /// Milliseconds into the sound; after the end or a stop, where it was then.
    double position() const;
    /// Ends the playback at once, without SOUND_COMPLETE.
    void stop();
    /// Sounding now (not waiting, not ended, not stopped).
    bool playing() const { return state_ == State::Playing; }

    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);

    const Ref<Sound>& sound() const { return sound_; }
    void dispose() override;

private:
    friend class Sound;
    friend class SoundMixer;
    enum class State { Waiting, Playing, Ended, Stopped };

    /// Starts on the device; false when no voice was free.
    bool start(AudioDevice& device);
    void applyVolume();
    void watchEnd();
    void checkEnd();
    void end(State state);

    Ref<Sound> sound_;
    double startMs_;
    int loops_;
    SoundTransform transform_;
    State state_ = State::Waiting;
    AudioDevice* device_ = nullptr;
    AudioDevice::VoiceId voice_ = AudioDevice::none;
    double startedAt_ = 0;
    double finalPosition_ = 0;
    Scheduler::TimerId timer_ = 0;
};

} // namespace rt
