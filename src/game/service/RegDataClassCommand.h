#pragma once
// Registers the class aliases of every record that the server and the map files send, so that their
// answers decode into these classes. Sent on every start-up, before the configuration file loads
// and before the first request.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RegDataClassCommand : public orvane::SimpleCommand {
    RT_CLASS(RegDataClassCommand, orvane::SimpleCommand, "game.service")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
