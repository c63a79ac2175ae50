#pragma once
// The host of a real device: a window, the wall clock, HTTP, files under the user's data folder,
// the session keyring and the sound card. It runs frames at the stage's frame rate until the
// window closes or the back key asks to leave.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/host/DeviceHost.h"

namespace rt {

class SdlWindow;

class SdlHost : public DeviceHost {
public:
    struct Options {
        std::string title = "Tovalquist";
        /// The application's folder under the user's data folder, and its name in the keyring.
        std::string application = "tovalquist";
        int width = 1280;
        int height = 768;
        /// 0 takes one from the clock.
        std::uint64_t seed = 0;
        /// Whether the back key (Escape) closes the window when the game does not prevent it.
        bool leaveOnBack = true;
        /// When not empty, every remote call goes to this URL instead of the address it was given.
        std::string gateway;
    };

    /// Opens the window; throws a one-line error when there is no display.
    explicit SdlHost(Options options);
    ~SdlHost() override;

    double millis() const override;
    double epochMillis() const override;

    /// Runs until the window closes, the back key leaves or quit(); `eachFrame` runs after every
    /// frame (a test uses it to look and to stop). The stage's resize notice is sent once first,
    /// whatever the window's size.
    void run(std::function<void()> eachFrame = {});
    void quit() { running_ = false; }

    SdlWindow& window() { return *window_; }

private:
    void handleInput();
    void present();

    Options options_;
    std::unique_ptr<SdlWindow> window_;
    std::int64_t startTicks_ = 0;
    bool running_ = false;
};

} // namespace rt
