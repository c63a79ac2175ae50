#pragma once
// A host without a window, on a virtual clock: every frame moves the clock by one frame's time
// (24 frames a second, in whole milliseconds), so a test or the driver sees the same game for the
// same seed and the same inputs. It draws the same pixels as the window would. Storage, the secret
// store and sound live in memory; the transport is whatever the caller gives (by default one
// that answers every request with "no server").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/AccountService.h"
#include "runtime/host/DeviceHost.h"
#include "runtime/net/Transport.h"
#include "runtime/store/Storage.h"

namespace rt {

class HeadlessHost : public DeviceHost {
public:
    static constexpr double FRAMES_PER_SECOND = 24;
    /// 2026-01-01 00:00 UTC: the epoch clock starts here unless told otherwise.
    static constexpr double DEFAULT_EPOCH_START = 1767225600000.0;

    struct Options {
        int width = 1280;
        int height = 768;
        std::uint64_t seed = 1;
        double epochStart = DEFAULT_EPOCH_START;
        /// Null for one that answers every request with status 503.
        std::unique_ptr<Transport> transport;
        /// The store channel's account service; none by default, as on the desktop.
        std::unique_ptr<AccountService> accountService;
        /// Empty for the machine's own; a test may pretend to be an ARM phone ("ARM") or an
        /// iPhone ("iPhone OS 7.1").
        std::string processorName;
        std::string systemName;
        /// Off, frames are not drawn, only a screenshot draws: for long runs that look at no
        /// pixels.
        bool drawFrames = true;
        /// When frames are drawn, one in this many is: for runs that look at their pixels in
        /// screenshots alone, each of which draws the frame it shows whatever this is.
        int drawInterval = 1;
        /// Null for storage in memory; a test may hand a device's storage, damaged or not.
        std::unique_ptr<Storage> storage;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;

    double millis() const override { return now_; }
    double epochMillis() const override { return epochStart_ + now_; }
    AccountService* accountService() override { return accountService_.get(); }
    std::string processorName() const override;
    std::string systemName() const override;

    /// Runs frames, each a frame's time after the last.
    void frames(int count = 1);
    /// Moves the clock without running a frame (time that passes while nothing is drawn).
    void passTime(double ms);
    /// A turn between frames that leaves the clock where it is: answers that have come in are
    /// delivered and the timers due now run.
    void idleTurn() { runIdleTurn(); }

    // Input, in window pixels (the window is as large as the stage).
    void press(double x, double y, int pointer = 1);
    void move(double x, double y, int pointer = 1);
    void release(double x, double y, int pointer = 1);
    /// Press and release at one point.
    void tap(double x, double y, int pointer = 1);
    void key(std::uint32_t keyCode, bool down, std::uint32_t charCode = 0);
    void type(const std::string& utf8);

    /// The last frame as PNG, drawing one first when the stage changed.
    std::vector<std::uint8_t> screenshotPng();

private:
    double now_ = 0;
    double epochStart_;
    std::uint64_t frameIndex_ = 0;
    std::unique_ptr<AccountService> accountService_;
    std::string processorName_;
    std::string systemName_;
    bool drawFrames_;
    std::uint64_t drawInterval_;
};

} // namespace rt
