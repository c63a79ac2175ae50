/*
 * Takes one playback from Waiting to Playing and on to Ended or Stopped. start() gets a voice from
 * the device and sets a timer for the expected end; checkEnd() then asks the device and either
 * waits again or reports the end. Both ways out pass through end(), which keeps the last position
 * and gives up the mixer's reference.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

#include "runtime/host/Host.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {
namespace {
/// How soon to look again when the device still sounds a playback that should be over.
constexpr double endPollMillis = 10;
} // namespace

SoundChannel::SoundChannel(Ref<Sound> sound, double startMs, int loops, SoundTransform transform)
    : sound_(std::move(sound)), startMs_(std::max(startMs, 0.0)), loops_(std::max(loops, 0)),
      transform_(transform) {}

SoundChannel::~SoundChannel() {
    if (state_ == State::Playing && AudioDevice::alive(device_))
        device_->stop(voice_);
}

bool SoundChannel::start(AudioDevice& device) {
    // A transform of 0.5 under a global volume of 0.8 plays at 0.4; a product above 1 is cut to 1.
    double volume = std::clamp(transform_.volume * SoundMixer::volume(), 0.0, 1.0);
    voice_ = device.play(sound_->clip_, startMs_, loops_, volume, transform_.pan);
    if (voice_ == AudioDevice::none)
        return false;
    device_ = &device;
    state_ = State::Playing;
    startedAt_ = Host::current().millis();
    watchEnd();
    return true;
}

double SoundChannel::position() const {
    switch (state_) {
    case State::Waiting: return 0;
    case State::Playing: return AudioDevice::alive(device_) ? device_->position(voice_) : finalPosition_;
    case State::Ended:
    case State::Stopped: return finalPosition_;
    }
    return 0;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    applyVolume();
}

void SoundChannel::applyVolume() {
    if (state_ != State::Playing || !AudioDevice::alive(device_))
        return;
    double volume = std::clamp(transform_.volume * SoundMixer::volume(), 0.0, 1.0);
    device_->setVoiceVolume(voice_, volume, std::clamp(transform_.pan, -1.0, 1.0));
}

void SoundChannel::watchEnd() {
    double length = sound_->length();
    // A 3000 ms sound started at 1000 with loops 1 lasts (3000 - 1000) * 2 = 4000 ms; a start past
    // the end gives 0.
    double total = (length - std::min(startMs_, length)) * (loops_ + 1);
    double remaining = total - (Host::current().millis() - startedAt_);
    Scheduler& scheduler = Host::current().scheduler();
    timer_ = scheduler.setTimeout(std::max(remaining, endPollMillis),
                                  Scheduler::Task::of(this, &SoundChannel::checkEnd));
}

void SoundChannel::checkEnd() {
    timer_ = 0;
    if (state_ != State::Playing)
        return;
    if (AudioDevice::alive(device_) && device_->playing(voice_)) {
        watchEnd();
        return;
    }
    // end() makes the mixer drop its reference, which may be the last one, so self keeps the
    // channel alive for the dispatch.
    Ref<SoundChannel> self(this);
    end(State::Ended);
    dispatch(Event::SOUND_COMPLETE);
}

void SoundChannel::end(State state) {
    if (state_ == State::Playing && AudioDevice::alive(device_)) {
        // Read before the voice is stopped; from then on position() answers with this value.
        finalPosition_ = device_->position(voice_);
        if (state == State::Stopped)
            device_->stop(voice_);
    }
    if (state_ == State::Waiting)
        sound_->forgetWaiting(this);
    if (timer_ != 0 && Host::hasCurrent())
        Host::current().scheduler().clearTimeout(timer_);
    timer_ = 0;
    state_ = state;
    // Comes last, since losing the mixer's reference may destroy this channel.
    SoundMixer::forget(this);
}

void SoundChannel::stop() {
    if (state_ == State::Waiting || state_ == State::Playing)
        end(State::Stopped);
}

void SoundChannel::dispose() {
    stop();
    EventDispatcher::dispose();
}

} // namespace rt
