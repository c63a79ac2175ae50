#pragma once
// The one sound behind an id of the sound manager: a streamed address or a sound that the caller
// holds, played for a number of passes or endlessly. It notices the end of a pass itself, once a
// frame (so not while the game is paused) and by the channel's end, and starts the next pass from
// the beginning without a gap. Only the sound manager makes and drives these.

#include <cstdint>
#include <string>

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace orvane {

class GSound final : public rt::Object {
public:
    /// The count of passes to come that stands for endless.
    static constexpr std::uint32_t ENDLESS = 0x7FFFFFFF;
    /// Streaming plays from this much buffered sound.
    static constexpr double BUFFER_MILLIS = 1000;
    /// A pass ends once its position reaches this share of the length.
    static constexpr double END_SHARE = 0.99;

    /// Passes: 0 endless, n > 0 n passes in all. With auto-play an address starts streaming and
    /// playing at once.
    GSound(std::uint32_t id, std::string url, bool autoPlay, std::uint32_t passes);

    std::uint32_t id() const { return m_nID; }
    bool playing() const { return m_bPlaying; }
    /// Milliseconds into the current pass; 0 when stopped.
    double position() const { return m_sndChannel ? m_sndChannel->position() : 0; }
    /// The playback of the current pass, or none when stopped.
    const rt::Ref<rt::SoundChannel>& channel() const { return m_sndChannel; }
    /// Keeps a sound that the caller holds; with auto-play it plays at once.
    void newSoundEntity(const rt::Ref<rt::Sound>& sound);
    /// A negative start goes on from the current position (0 once stopped). A streamed sound
    /// played for the first time starts from the beginning whatever the start.
    void play(int passes, double startMillis = 0);
    void stop();
    /// This sound's own volume, kept for every later pass.
    void setVolume(double volume);
    void dispose() override;

private:
    void createStream();
    void startPlayback(int passes, double startMillis);
    void startPass(double startMillis);
    void onFrame();
    void onChannelEnd();
    void passEnded();
    void watchEnd(bool watch);
    void onIOError(rt::Event& event);
    void onSecurityError(rt::Event& event);
    void onLoadComplete(rt::Event& event);

    std::uint32_t m_nID;
    std::string m_strSrc;
    bool m_bAutoPlay;
    std::uint32_t m_nLoop;
    rt::Ref<rt::Sound> m_Sound;
    rt::Ref<rt::SoundChannel> m_sndChannel;
    rt::SoundTransform m_sndTransform;
    bool m_bPlaying = false;
};

} // namespace orvane
