#pragma once
// Hands a started training over to the battle: the role's last training becomes now, the
// training window hides without asking the hub to show its parts again, and a training battle
// opens.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartTrainingCommand : public orvane::SimpleCommand {
    RT_CLASS(StartTrainingCommand, orvane::SimpleCommand, "game.modules.heroTraining.commands")

public:
    /// The data is not read.
    void execute(const rt::Value& data) override;
};

} // namespace game
