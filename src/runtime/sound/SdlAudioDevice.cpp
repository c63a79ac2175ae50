#include "runtime/sound/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/sound/Mp3Frames.h"
#include "runtime/sound/SilentAudioDevice.h"

namespace rt {
namespace {

constexpr int outputRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
constexpr int fullPan = 255;
/// A longer sound would take hundreds of megabytes once decoded.
constexpr double longestClipMillis = 15 * 60 * 1000;

// The mixer's callback gets a channel number and nothing else, so it finds the device through this
// pointer.
SdlAudioDevice* g_open = nullptr;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

// Serves clips and views alike: Mix_FreeChunk frees samples only for a chunk that owns them, so
// dropping a view leaves the clip's samples in place.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct SdlAudioDevice::Clip {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    double lengthMs = 0;
};

// The record outlasts its playback: until play() reuses the channel, position() can still answer
// for a voice that ended or was stopped.
struct SdlAudioDevice::Channel {
    VoiceId voice = none;
    ClipId clip = none;
    // A playback that starts inside the clip plays a view of the clip's samples; the view is ours.
    std::unique_ptr<Mix_Chunk, ChunkDeleter> view;
    double startMs = 0;
    double passMs = 0;
    int passes = 1;
    double startedAt = 0;
    bool stopped = false;
    double stoppedPosition = 0;
};

std::unique_ptr<AudioDevice> SdlAudioDevice::openOrSilent(Clock clock) {
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(clock));
    if (device->open())
        return device;
    return std::make_unique<SilentAudioDevice>(clock);
}

SdlAudioDevice::SdlAudioDevice(Clock clock) : clock_(std::move(clock)) {}

bool SdlAudioDevice::open() {
    if (g_open) {
        log("A sound device is open already; this one stays silent.");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No sound device (" + std::string(SDL_GetError()) + "); the game plays silent.");
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(outputRate, AUDIO_S16SYS, outputChannels, bufferFrames) != 0) {
        log("No sound device (" + std::string(Mix_GetError()) + "); the game plays silent.");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate or channel count than requested, so the real values
    // are asked for. Stereo with 16-bit samples gives 2 * 16 / 8 = 4 bytes per frame.
    Mix_QuerySpec(&sampleRate_, &format, &channels);
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(maxVoices);
    channels_.resize(maxVoices);
    // Both vectors get their full size before the callback is registered, as the mixer's thread
    // indexes them from then on.
    voiceOn_.assign(maxVoices, none);
    endedOn_.assign(maxVoices, none);
    g_open = this;
    Mix_ChannelFinished(&SdlAudioDevice::onChannelFinished);
    opened_ = true;
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    // A device that failed to open must leave the mixer and g_open alone, since they may belong to
    // another device.
    if (!opened_)
        return;
    // The order matters: first no more callbacks into this object, then no channel reading
    // samples, then the views and clips are freed, and only then the mixer closes.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    channels_.clear();
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = nullptr;
}

// Mix_HaltChannel runs this too, on the caller's thread, so endsMutex_ must not be held while
// halting: the mutex is not recursive.
void SdlAudioDevice::onChannelFinished(int channel) {
    SdlAudioDevice* device = g_open;
    if (!device || channel < 0 || channel >= static_cast<int>(device->voiceOn_.size()))
        return;
    std::lock_guard lock(device->endsMutex_);
    device->endedOn_[channel] = device->voiceOn_[channel];
}

double SdlAudioDevice::now() const {
    return clock_ ? clock_() : Host::current().millis();
}

AudioDevice::ClipId SdlAudioDevice::decode(std::span<const std::uint8_t> bytes) {
    // The headers are scanned first, so data that is no MP3 or is too long is refused before
    // memory goes into decoding it.
    Mp3Summary summary = scanMp3(bytes);
    if (summary.lengthMillis > longestClipMillis)
        throw AudioError("the sound is longer than the longest that is kept decoded");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the source, whether or not loading succeeds.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk)
        throw AudioError("the sound cannot be decoded: " + std::string(Mix_GetError()));
    auto clip = std::make_unique<Clip>();
    clip->chunk.reset(chunk);
    // 176400 bytes at 4 bytes per frame are 44100 frames, or 1000 ms at 44100 Hz.
    clip->lengthMs = static_cast<double>(chunk->alen) / frameBytes_ * 1000.0 / sampleRate_;
    ClipId id = nextClip_++;
    clips_[id] = std::move(clip);
    return id;
}

void SdlAudioDevice::release(ClipId clip) {
    // Channels are halted before the clip goes, because the mixer reads its samples directly and
    // views point into them.
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (channels_[channel].clip == clip)
            halt(channel);
    }
    clips_.erase(clip);
}

double SdlAudioDevice::clipLength(ClipId clip) const {
    auto found = clips_.find(clip);
    return found == clips_.end() ? 0 : found->second->lengthMs;
}

int SdlAudioDevice::freeChannel() const {
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (Mix_Playing(channel) == 0)
            return channel;
    }
    return -1;
}

AudioDevice::VoiceId SdlAudioDevice::play(ClipId clip, double startMs, int loops, double volume, double pan) {
    auto found = clips_.find(clip);
    int channel = freeChannel();
    if (found == clips_.end() || channel < 0)
        return none;
    Clip& source = *found->second;
    Channel& c = channels_[channel];
    // A voice that ended by itself left its view here; the channel is idle now, so the view can
    // go.
    c.view.reset();

    double start = std::clamp(startMs, 0.0, source.lengthMs);
    Mix_Chunk* chunk = source.chunk.get();
    if (start > 0) {
        // Rounded down to whole frames, so that channels and sample bytes stay aligned: 500 ms at
        // 44100 Hz and 4 bytes per frame is byte 88200.
        auto offset = static_cast<Uint32>(start / 1000.0 * sampleRate_) * static_cast<Uint32>(frameBytes_);
        offset = std::min(offset, chunk->alen);
        c.view.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset));
        if (!c.view)
            return none;
        chunk = c.view.get();
    }

    VoiceId voice = nextVoice_++;
    if (nextVoice_ == none)
        nextVoice_ = 1;
    {
        std::lock_guard lock(endsMutex_);
        // Set before playback starts, so that even a very short sound reports its end under the
        // new id.
        voiceOn_[channel] = voice;
        endedOn_[channel] = none;
    }
    c.voice = voice;
    c.clip = clip;
    c.startMs = start;
    c.passMs = source.lengthMs - start;
    // Two loops make three passes. Negative values count as 0, because the mixer would take -1 as
    // endless.
    c.passes = std::max(loops, 0) + 1;
    c.startedAt = now();
    c.stopped = false;
    // Needs c.voice set, since it looks the channel up by voice. Called before playback so that
    // the first samples already have their volume and pan.
    setVoiceVolume(voice, volume, pan);
    if (Mix_PlayChannel(channel, chunk, std::max(loops, 0)) < 0) {
        c.voice = none;
        return none;
    }
    return voice;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    if (voice == none)
        return -1;
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
        if (channels_[channel].voice == voice)
            return channel;
    }
    return -1;
}

void SdlAudioDevice::halt(int channel) {
    Channel& c = channels_[channel];
    if (!c.stopped && c.voice != none) {
        // Taken before the mixer halts: the halt reports an end, after which position() would
        // answer the end of the clip.
        c.stoppedPosition = position(c.voice);
        c.stopped = true;
    }
    Mix_HaltChannel(channel);
    c.view.reset();
    c.clip = none;
}

void SdlAudioDevice::stop(VoiceId voice) {
    int channel = channelOf(voice);
    // A voice that already ended is left as it is and keeps its end position.
    if (channel >= 0 && playing(voice))
        halt(channel);
}

void SdlAudioDevice::setVoiceVolume(VoiceId voice, double volume, double pan) {
    int channel = channelOf(voice);
    if (channel < 0)
        return;
    Mix_Volume(channel, mixerVolume(volume));
    double p = std::clamp(pan, -1.0, 1.0);
    // Panning only lowers the far side: pan 0 gives 255 and 255, pan 0.5 gives 128 left and 255
    // right.
    auto left = static_cast<Uint8>(std::lround(fullPan * std::min(1.0, 1.0 - p)));
    auto right = static_cast<Uint8>(std::lround(fullPan * std::min(1.0, 1.0 + p)));
    Mix_SetPanning(channel, left, right);
}

double SdlAudioDevice::position(VoiceId voice) const {
    int channel = channelOf(voice);
    if (channel < 0)
        return 0;
    const Channel& c = channels_[channel];
    if (c.stopped)
        return c.stoppedPosition;
    double total = c.passMs * c.passes;
    double t = std::max(0.0, now() - c.startedAt);
    // An ended voice stands at the clip's end. The passMs test also keeps fmod from dividing by
    // zero.
    if (!playing(voice) || t >= total || c.passMs <= 0)
        return c.startMs + c.passMs;
    // A 1000 ms clip started at 200 has passes of 800 ms; after 1000 ms it is 200 ms into the
    // second pass, at position 400.
    return c.startMs + std::fmod(t, c.passMs);
}

bool SdlAudioDevice::playing(VoiceId voice) const {
    int channel = channelOf(voice);
    if (channel < 0 || channels_[channel].stopped)
        return false;
    // The mixer's thread may be writing endedOn_ at this moment, hence the lock.
    std::lock_guard lock(endsMutex_);
    return endedOn_[channel] != voice;
}

} // namespace rt
