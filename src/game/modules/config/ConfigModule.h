#pragma once
// The first feature module of the start-up road: it registers the wire records for decoding and
// has the configuration model load "config/config.xml". On phone processors it also rests the
// game while the application is in the background: no frames run and the music stops until the
// application comes back.

#include <string>

#include "orvane/framework/Module.h"

namespace rt {
class Event;
}

namespace game {

class ConfigModel;

class ConfigModule : public orvane::Module {
    RT_CLASS(ConfigModule, orvane::Module, "game.modules.config")

public:
    /// The processors on which the game rests in the background.
    static constexpr const char* RESTING_PROCESSOR = "ARM";
    /// The frame rate restored when none was remembered.
    static constexpr double DEFAULT_FRAME_RATE = 24;

    rt::Weak<ConfigModel> configModel;

    void dispose() override;

    static void declare(rt::Describer<ConfigModule>& d);

protected:
    void doStartUp() override;

private:
    void onDeactivate(rt::Event& event);
    void onActivate(rt::Event& event);
    /// The pause window after sign-in; it comes with the login model and the pause command.
    void pauseWhenSignedIn();

    double restedFrameRate_ = 0;
    bool listening_ = false;
};

} // namespace game
