/*
 * Plays a sound as a chain of single passes, counted here and not by the runtime. A frame handler
 * and the channel's completion event both watch a pass; whichever comes first leads to
 * passEnded(), which unhooks the two and begins the next pass or stops. Before playback m_nLoop
 * holds the number of passes asked for, during it the number still to come after the current one.
 */
#include "orvane/framework/assistant/manager/GSound.h"

#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"

namespace orvane {

GSound::GSound(std::uint32_t id, std::string url, bool autoPlay, std::uint32_t passes)
    : m_nID(id), m_strSrc(std::move(url)), m_bAutoPlay(autoPlay), m_nLoop(passes) {
    if (m_bAutoPlay)
        createStream();
}

void GSound::newSoundEntity(const rt::Ref<rt::Sound>& sound) {
    try {
        m_Sound = sound;
        if (m_bAutoPlay)
            startPlayback(static_cast<int>(m_nLoop), 0);
    } catch (const std::exception& error) {
        rt::log("---GSound---Error----NewSoundEntity-----", error.what());
    }
}

void GSound::play(int passes, double startMillis) {
    if (!m_Sound) {
        // Without a sound yet, the count waits in m_nLoop for createStream() to pick up; a
        // negative one is stored as 0, which startPlayback() takes as endless.
        m_nLoop = static_cast<std::uint32_t>(std::max(passes, 0));
        createStream();
        return;
    }
    startPlayback(passes, startMillis);
}

void GSound::createStream() {
    if (m_strSrc.empty())
        return;
    m_Sound = rt::make<rt::Sound>();
    m_Sound->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GSound::onIOError));
    m_Sound->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                              rt::listener(this, &GSound::onSecurityError));
    m_Sound->addEventListener(rt::Event::COMPLETE, rt::listener(this, &GSound::onLoadComplete));
    // The runtime's sound plays as soon as it is ready, so the buffer needs no setting of its own.
    m_Sound->load(m_strSrc);
    startPlayback(static_cast<int>(m_nLoop), 0);
}

void GSound::startPlayback(int passes, double startMillis) {
    try {
        // The position must be read before stop(), which gives up the channel.
        if (startMillis < 0)
            startMillis = m_sndChannel ? m_sndChannel->position() : 0;
        stop();
        // Three passes leave 2 to come after this one, one pass leaves 0, and 0 or less becomes
        // ENDLESS.
        m_nLoop = passes <= 0 ? ENDLESS : static_cast<std::uint32_t>(passes - 1);
        startPass(startMillis);
        if (!m_sndChannel) {
            m_nLoop = 0;
            return;
        }
        m_bPlaying = true;
    } catch (const std::exception& error) {
        rt::log("---GSound---Error----Play-----", error.what());
    }
}

void GSound::startPass(double startMillis) {
    m_sndChannel = m_Sound->play(startMillis, 0, m_sndTransform);
    if (m_sndChannel)
        watchEnd(true);
}

void GSound::onFrame() {
    // A length of 0 cannot be divided by and ends nothing; a sound of 2000 ms ends its pass at
    // position 1980.
    double length = m_Sound ? m_Sound->length() : 0;
    if (m_sndChannel && length > 0 && m_sndChannel->position() / length >= END_SHARE)
        passEnded();
}

void GSound::onChannelEnd() {
    passEnded();
}

void GSound::passEnded() {
    rt::log("声音播放完毕", m_Sound ? m_Sound->describe() : std::string("null"), m_strSrc);
    if (m_nLoop == 0) {
        stop();
        return;
    }
    // The old channel plays out its last hundredth while the next pass begins.
    watchEnd(false);
    // With three passes the count runs 2, 1, 0, and the end that finds 0 stops the sound; ENDLESS
    // is not counted down.
    if (m_nLoop != ENDLESS)
        --m_nLoop;
    // This replaces the channel, so the old one had to lose its listener first; its late end would
    // otherwise count against the new pass.
    startPass(0);
    if (!m_sndChannel)
        stop();
}

// Handler and listener are built anew on each call; removal relies on their matching the
// registered ones by object and method. Watching needs a channel, unwatching does not.
void GSound::watchEnd(bool watch) {
    Handler check = handler(this, &GSound::onFrame);
    rt::Listener end = rt::listener(this, &GSound::onChannelEnd);
    if (watch) {
        EnterFrame::Instance().add(check);
        m_sndChannel->addEventListener(rt::Event::SOUND_COMPLETE, end);
        return;
    }
    EnterFrame::Instance().remove(check);
    if (m_sndChannel)
        m_sndChannel->removeEventListener(rt::Event::SOUND_COMPLETE, end);
}

void GSound::stop() {
    try {
        watchEnd(false);
        m_bPlaying = false;
        m_nLoop = 0;
        // The channel leaves the member before it is stopped, so even if its stop() throws, this
        // sound already counts as stopped.
        if (rt::Ref<rt::SoundChannel> channel = std::move(m_sndChannel)) {
            m_sndChannel = nullptr;
            channel->stop();
        }
    } catch (const std::exception& error) {
        rt::log("---GSound---Error----stop-----", error.what());
    }
}

void GSound::setVolume(double volume) {
    m_sndTransform.volume = volume;
    if (m_sndChannel)
        m_sndChannel->setSoundTransform(m_sndTransform);
}

void GSound::dispose() {
    stop();
    if (m_Sound) {
        try {
            m_Sound->close();
        } catch (const std::exception&) {
            // A given sound, or one loaded whole, has no download to close.
        }
        m_Sound->removeEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &GSound::onIOError));
        m_Sound->removeEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                                     rt::listener(this, &GSound::onSecurityError));
        m_Sound->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &GSound::onLoadComplete));
        m_Sound = nullptr;
    }
    rt::Object::dispose();
}

void GSound::onIOError(rt::Event&) {
    rt::log("---GSound-----_onIOError---------", m_strSrc);
}

void GSound::onSecurityError(rt::Event&) {
    rt::log("---GSound-----_onSecurityError---------", m_strSrc);
}

void GSound::onLoadComplete(rt::Event&) {
    rt::log("----GSound----------_onLoadComplete-------------", m_strSrc);
}

} // namespace orvane
