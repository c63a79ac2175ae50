#pragma once
// Freezes the whole game or lets it run again: its datum is a PauseType, handed to the pause
// dialog, which decides whether it shows.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class PauseCommand : public orvane::SimpleCommand {
    RT_CLASS(PauseCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
