#pragma once
// Opens the stage window for a stage (a StageItemVO), where it stands.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class ShowStageInfoCommand : public orvane::SimpleCommand {
    RT_CLASS(ShowStageInfoCommand, orvane::SimpleCommand, "game.modules.campaign.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
