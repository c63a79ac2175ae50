#pragma once
// A sound: MP3 data loaded from a content address (or given as bytes) and decoded whole, then
// played any number of times at once. Loading reports OPEN, PROGRESS, COMPLETE once decoded, and
// IO_ERROR for a failed load or data that is not a sound. A sound that cannot play answers none
// from play(); with no sound device it plays in silence, never failing for that.

#include <span>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/load/BytesLoadTarget.h"
#include "runtime/sound/AudioDevice.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundChannel;
class ProgressEvent;
class ErrorEvent;

class Sound : public BytesLoadTarget {
public:
    /// The largest sound file that is loaded.
    static constexpr std::size_t maxBytes = 32u << 20;

    Sound();
    ~Sound() override;

    void load(const std::string& address);
    /// Decodes now, so length() is known when it returns; COMPLETE or IO_ERROR follows in a later turn.
    void loadBytes(std::span<const std::uint8_t> bytes);
    /// Stops a load under way.
    void close();
    /// Stops every playback of the sound and frees its samples.
    void dispose() override;

    /// Milliseconds; 0 until decoded.
    double length() const;
    /// Decoded and ready to sound.
    bool ready() const { return clip_ != AudioDevice::none; }
    bool failed() const { return failed_; }
    const std::string& url() const { return url_; }

    /// Plays from startMs, then `loops` more times from startMs; none when the sound failed, was
    /// never loaded, or every voice is busy. While the sound loads, the playback waits for it.
    Ref<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});

private:
    friend class SoundChannel;
    void bytesArrived(Bytes bytes) override;
    void loadFailed(ErrorEvent& event) override;
    bool decode(std::span<const std::uint8_t> bytes);
    void announce(Ref<Event> event);
    void startWaiting();
    void releaseClip();
    void forgetWaiting(SoundChannel* channel);

    std::string url_;
    AudioDevice* device_ = nullptr;
    AudioDevice::ClipId clip_ = AudioDevice::none;
    bool failed_ = false;
    std::string failure_;
    std::vector<Ref<SoundChannel>> waiting_;
};

} // namespace rt
