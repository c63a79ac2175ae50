#pragma once
// Leaves the game for its start: the entry class hears the reset on the global bus, tears
// everything down and runs the start-up road again. Sent by the relogin button and by the server
// state that ends the sign-in.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class ExitGameCommand : public orvane::SimpleCommand {
    RT_CLASS(ExitGameCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
