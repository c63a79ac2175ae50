#pragma once
// A device that sounds nothing but keeps time: voices advance with a clock (the host's), end when
// their passes are over, and can be looked at. The headless host plays on it, and so does a real
// host when no sound device opens, so the game behaves the same with and without speakers.

#include <functional>
#include <map>

#include "runtime/sound/AudioDevice.h"

namespace rt {

class SilentAudioDevice : public AudioDevice {
public:
    using Clock = std::function<double()>;

    /// The clock gives milliseconds; by default the running host's.
    explicit SilentAudioDevice(Clock clock = {});

    ClipId decode(std::span<const std::uint8_t> bytes) override;
    void release(ClipId clip) override;
    double clipLength(ClipId clip) const override;

    VoiceId play(ClipId clip, double startMs, int loops, double volume, double pan) override;
    void stop(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, double volume, double pan) override;
    double position(VoiceId voice) const override;
    bool playing(VoiceId voice) const override;

    /// What a test looks at: the voices sounding now, and one voice's volume and pan.
    int playingCount() const;
    double voiceVolume(VoiceId voice) const;
    double voicePan(VoiceId voice) const;

private:
    struct Voice {
        ClipId clip;
        double startMs;
        double passMs;
        int passes;
        double startedAt;
        double volume;
        double pan;
        bool stopped = false;
        double stoppedPosition = 0;
    };
    double now() const;
    double elapsed(const Voice& v) const;
    void forgetEnded();
    const Voice* find(VoiceId voice) const;

    Clock clock_;
    std::map<ClipId, double> clips_;
    std::map<VoiceId, Voice> voices_;
    ClipId nextClip_ = 1;
    VoiceId nextVoice_ = 1;
};

} // namespace rt
