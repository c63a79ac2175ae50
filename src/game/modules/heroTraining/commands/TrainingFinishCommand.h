#pragma once
// Applies the gains of a won training, as the server granted them, and shows the victory window.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class TrainingFinishCommand : public orvane::SimpleCommand {
    RT_CLASS(TrainingFinishCommand, orvane::SimpleCommand, "game.modules.heroTraining.commands")

public:
    /// The data is the answer's HeroTrainingFinishResultVO.
    void execute(const rt::Value& data) override;
};

} // namespace game
