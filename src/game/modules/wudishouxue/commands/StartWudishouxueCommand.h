#pragma once
// Hands a started cave level over to the battle: hides the cave window without asking the hub to
// show its parts again, then opens a cave battle.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartWudishouxueCommand : public orvane::SimpleCommand {
    RT_CLASS(StartWudishouxueCommand, orvane::SimpleCommand, "game.modules.wudishouxue.commands")

public:
    /// The data is not read.
    void execute(const rt::Value& data) override;
};

} // namespace game
