#pragma once
// The end of the preloading: the message boxes get their cover picture, the layout manager takes
// over building skins by layout name, the request service learns its first gateway address and
// the data version (and so its token), the tutorial starts, and the splash picture goes.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class ConfigModel;

class StartUpCommand : public orvane::SimpleCommand {
    RT_CLASS(StartUpCommand, orvane::SimpleCommand, "game.common.commands")

public:
    static constexpr const char* GATEWAY_PATH = "/gateway.aspx";

    rt::Weak<ConfigModel> configModel;

    void execute(const rt::Value& data) override;

    /// "http://" + host + ":" + port + the gateway path.
    static std::string gatewayOf(const std::string& host, const std::string& port);

    static void declare(rt::Describer<StartUpCommand>& d);

private:
    void coverMessageBoxes();
    void startLayouts();
    void prepareRequests();
    /// The tutorial runs for the whole run of the game.
    void startLogin();
    void startRookieGuide();
    void removeSplash();
};

} // namespace game
