#pragma once
// The speakers, through the SDL mixer: each clip is decoded whole, and each playback takes one of
// the mixer's channels, so effects overlap freely. The mixer tells no position, so positions are
// kept by the host clock from the start of each playback. Only one such device is open at a time.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/sound/AudioDevice.h"

namespace rt {

class SdlAudioDevice : public AudioDevice {
public:
    using Clock = std::function<double()>;

    /// The sound output if one opens, else (with one line in the log) a silent device on the same
    /// clock: no sound device means silence, never an error.
    static std::unique_ptr<AudioDevice> openOrSilent(Clock clock = {});
    ~SdlAudioDevice() override;

    ClipId decode(std::span<const std::uint8_t> bytes) override;
    void release(ClipId clip) override;
    double clipLength(ClipId clip) const override;

    VoiceId play(ClipId clip, double startMs, int loops, double volume, double pan) override;
    void stop(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, double volume, double pan) override;
    double position(VoiceId voice) const override;
    bool playing(VoiceId voice) const override;

private:
    struct Clip;
    struct Channel;
    explicit SdlAudioDevice(Clock clock);
    bool open();
    double now() const;
    /// The mixer channel of a voice that was started and not yet replaced, or -1.
    int channelOf(VoiceId voice) const;
    int freeChannel() const;
    void halt(int channel);
    static void onChannelFinished(int channel);

    Clock clock_;
    bool opened_ = false;
    int sampleRate_ = 0;
    int frameBytes_ = 0;
    std::map<ClipId, std::unique_ptr<Clip>> clips_;
    std::vector<Channel> channels_;
    ClipId nextClip_ = 1;
    VoiceId nextVoice_ = 1;
    // The mixer reports ends from its own thread; these two, by channel, are all it touches.
    mutable std::mutex endsMutex_;
    std::vector<VoiceId> voiceOn_;
    std::vector<VoiceId> endedOn_;
};

} // namespace rt
