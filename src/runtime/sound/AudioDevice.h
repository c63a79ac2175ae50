#pragma once
// What a host offers for sound: decoding whole sounds and playing them on voices that overlap,
// each with its own volume and pan. Positions are in milliseconds; a voice's end is learnt by
// asking, between frames, never by a call from another thread.

#include <cstdint>
#include <span>
#include <stdexcept>

namespace rt {

/// Data that is not a sound this device can play, or a sound too long to keep.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioDevice {
public:
    using ClipId = std::uint32_t;
    using VoiceId = std::uint32_t;
    /// No clip, no voice.
    static constexpr std::uint32_t none = 0;
    /// As many voices as sound at once; a playback beyond them is refused.
    static constexpr int maxVoices = 32;

    AudioDevice();
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Decodes a whole MP3 sound; throws AudioError for anything else.
    virtual ClipId decode(std::span<const std::uint8_t> bytes) = 0;
    /// Frees a clip, stopping its voices first.
    virtual void release(ClipId clip) = 0;
    virtual double clipLength(ClipId clip) const = 0;

    /// Plays the clip from startMs, then `loops` more times from startMs again; answers none when
    /// every voice is busy or the clip is unknown.
    virtual VoiceId play(ClipId clip, double startMs, int loops, double volume, double pan) = 0;
    virtual void stop(VoiceId voice) = 0;
    /// Volume 0..1; pan -1 (left) .. 1 (right).
    virtual void setVoiceVolume(VoiceId voice, double volume, double pan) = 0;
    /// Milliseconds into the clip of the pass that sounds now.
    virtual double position(VoiceId voice) const = 0;
    /// False once the voice has ended or was stopped, and for an unknown voice.
    virtual bool playing(VoiceId voice) const = 0;

    /// Whether the device still exists: an object that outlives its host must not call a gone one.
    static bool alive(const AudioDevice* device);
};

} // namespace rt
