/*
 * Drives a game by calls instead of by a window and a real clock. Time moves only in frames() and
 * passTime(), which keep the clock and the frame index in step; input and idle turns leave it
 * alone. Services that the options leave out are replaced by ones in memory, and input goes
 * straight to the stage, each event guarded by itself.
 */
#include "runtime/host/HeadlessHost.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/sound/SilentAudioDevice.h"
#include "runtime/store/MemorySecretStore.h"
#include "runtime/store/MemoryStorage.h"

namespace rt {
namespace {
constexpr int kNoServer = 503;
}

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

// A draw interval below 1 becomes 1, because frames() takes a remainder by it and zero would be a
// division by zero.
HeadlessHost::HeadlessHost(Options options)
    : DeviceHost(options.width, options.height, options.seed), epochStart_(options.epochStart),
      accountService_(std::move(options.accountService)), processorName_(std::move(options.processorName)),
      systemName_(std::move(options.systemName)), drawFrames_(options.drawFrames),
      drawInterval_(static_cast<std::uint64_t>(std::max(options.drawInterval, 1))) {
    Services services;
    services.transport = options.transport ? std::move(options.transport)
                                           : std::make_unique<LocalTransport>([](const HttpRequest&) {
                                                 HttpResponse none;
                                                 none.status = kNoServer;
                                                 return std::optional<HttpResponse>(none);
                                             });
    services.storage = options.storage ? std::move(options.storage) : std::make_unique<MemoryStorage>();
    // The scheduler belongs to the Host base, so it exists by now and outlives the store.
    services.secrets = std::make_unique<MemorySecretStore>(scheduler());
    // Sound reads the virtual clock, so it advances with the frames and not with real time.
    services.audio = std::make_unique<SilentAudioDevice>([this] { return millis(); });
    install(std::move(services));
    stage().resize(options.width, options.height);
    scheduler().setNow(now_);
}

HeadlessHost::~HeadlessHost() {
    shutDown();
}

std::string HeadlessHost::processorName() const {
    return processorName_.empty() ? Host::processorName() : processorName_;
}

std::string HeadlessHost::systemName() const {
    return systemName_.empty() ? Host::systemName() : systemName_;
}

void HeadlessHost::frames(int count) {
    for (int i = 0; i < count; ++i) {
        ++frameIndex_;
        // Worked out from the index instead of added up, so rounding does not pile up: frames 1,
        // 2, 3 fall at 41, 83, 125 ms, and frame 24 at exactly 1000.
        now_ = std::floor(static_cast<double>(frameIndex_) * 1000.0 / FRAMES_PER_SECOND);
        // An interval of 3 draws the frames with index 3, 6, 9; the others still run their logic.
        runFrame(drawFrames_ && frameIndex_ % drawInterval_ == 0);
    }
}

// Frames that would have fallen in this time are skipped, and timers wait for the next turn. The
// index is rounded up so that the clock moves on at the next frame: 41 ms from zero give 0.984, so
// index 1, and the next frame comes at 83; rounded down, it would come at 41 again.
void HeadlessHost::passTime(double ms) {
    if (ms <= 0)
        return;
    now_ += ms;
    // Later frames go on from the new time.
    frameIndex_ = static_cast<std::uint64_t>(std::ceil(now_ * FRAMES_PER_SECOND / 1000.0));
}

// Each input event is its own turn: an error in a handler is reported, and the game goes on.
void HeadlessHost::press(double x, double y, int pointer) {
    guarded("a press", [&] { stage().pointerDown(pointer, x, y); });
}
void HeadlessHost::move(double x, double y, int pointer) {
    guarded("a move", [&] { stage().pointerMove(pointer, x, y); });
}
void HeadlessHost::release(double x, double y, int pointer) {
    guarded("a release", [&] { stage().pointerUp(pointer, x, y); });
}

// Two turns, so the release is sent even when a handler of the press fails.
void HeadlessHost::tap(double x, double y, int pointer) {
    press(x, y, pointer);
    release(x, y, pointer);
}

void HeadlessHost::key(std::uint32_t keyCode, bool down, std::uint32_t charCode) {
    guarded("a key", [&] {
        if (down)
            stage().keyDown(keyCode, charCode);
        else
            stage().keyUp(keyCode, charCode);
    });
}

void HeadlessHost::type(const std::string& utf8) {
    guarded("typing", [&] { stage().textInput(utf8); });
}

std::vector<std::uint8_t> HeadlessHost::screenshotPng() {
    // Needed even after frames(), which may have left its last frames undrawn.
    guarded("drawing", [&] { stage().render(); });
    return stage().screenshotPng();
}

} // namespace rt
