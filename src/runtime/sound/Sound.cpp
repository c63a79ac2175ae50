/*
 * Turns MP3 data into one clip on the host's audio device and starts playbacks of it. Both ways
 * in, load() and loadBytes(), decode through decode() and report through announce(), which settles
 * the channels in waiting_ before listeners hear the outcome. The device may go away before the
 * sound does, so length(), play() and releaseClip() ask AudioDevice::alive() before they use
 * device_.
 */
#include "runtime/sound/Sound.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/host/Host.h"
#include "runtime/load/DataLoader.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {

Sound::Sound() = default;

Sound::~Sound() {
    releaseClip();
}

void Sound::load(const std::string& address) {
    url_ = address;
    failed_ = false;
    startLoad(address, maxBytes);
}

void Sound::loadBytes(std::span<const std::uint8_t> bytes) {
    stopLoad();
    failed_ = false;
    setByteCounts(bytes.size(), bytes.size());
    bool decoded = decode(bytes);
    Ref<Event> outcome = decoded ? make<Event>(Event::COMPLETE) : Ref<Event>(make<IOErrorEvent>(failure_));
    // The clip is decoded by now, but the event is posted, so listeners added after loadBytes()
    // returns still hear it.
    Host::current().scheduler().post(
        Scheduler::Task::fn(this, [this, outcome] { announce(outcome); }).strong());
}

void Sound::close() {
    stopLoad();
}

void Sound::dispose() {
    stopLoad();
    // Loops over a copy, since stop() on a waiting channel calls forgetWaiting(), which erases
    // from waiting_.
    for (const auto& channel : std::vector<Ref<SoundChannel>>(waiting_))
        channel->stop();
    waiting_.clear();
    releaseClip();
    EventDispatcher::dispose();
}

void Sound::releaseClip() {
    if (clip_ != AudioDevice::none && AudioDevice::alive(device_))
        device_->release(clip_);
    clip_ = AudioDevice::none;
    device_ = nullptr;
}

double Sound::length() const {
    return ready() && AudioDevice::alive(device_) ? device_->clipLength(clip_) : 0;
}

bool Sound::decode(std::span<const std::uint8_t> bytes) {
    // The old clip goes first, so a failed decode leaves the sound without one and ready() false.
    releaseClip();
    AudioDevice& device = Host::current().audio();
    try {
        clip_ = device.decode(bytes);
        device_ = &device;
        return true;
    } catch (const AudioError& e) {
        failed_ = true;
        failure_ = fmt::format("\"{}\" is not a sound that can be played: {}", url_.empty() ? "bytes" : url_,
                               e.what());
        return false;
    }
}

void Sound::announce(Ref<Event> event) {
    if (failed_) {
        for (const auto& channel : std::vector<Ref<SoundChannel>>(waiting_))
            channel->stop();
        waiting_.clear();
    } else {
        startWaiting();
    }
    dispatchEvent(std::move(event));
}

void Sound::bytesArrived(Bytes data) {
    bool decoded = decode(data);
    announce(decoded ? make<Event>(Event::COMPLETE) : Ref<Event>(make<IOErrorEvent>(failure_)));
}

void Sound::loadFailed(ErrorEvent& event) {
    failed_ = true;
    failure_ = event.text();
    announce(event.clone());
}

void Sound::startWaiting() {
    std::vector<Ref<SoundChannel>> waiting;
    // Emptying waiting_ first means that stop(), through forgetWaiting(), cannot disturb the loop
    // below.
    waiting.swap(waiting_);
    for (const auto& channel : waiting) {
        if (channel->state_ == SoundChannel::State::Waiting && !channel->start(*device_))
            channel->stop();
    }
}

void Sound::forgetWaiting(SoundChannel* channel) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), channel), waiting_.end());
}

Ref<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    if (failed_ || disposed() || (!ready() && !loadRunning()))
        return nullptr;
    auto channel = make<SoundChannel>(Ref<Sound>(this), startMs, loops, transform);
    if (ready()) {
        if (!AudioDevice::alive(device_) || !channel->start(*device_))
            return nullptr;
    } else {
        waiting_.push_back(channel);
    }
    // The mixer's reference keeps the channel alive if the caller drops the returned one. A
    // channel that could not start has left above and is not held.
    SoundMixer::hold(channel);
    return channel;
}

} // namespace rt
