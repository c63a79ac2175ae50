#pragma once
// Hands a started stage over to the battle: hides the campaign window without asking the hub to
// show its parts again, then opens a campaign battle.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartCampaignCommand : public orvane::SimpleCommand {
    RT_CLASS(StartCampaignCommand, orvane::SimpleCommand, "game.modules.campaign.commands")

public:
    /// The data is not read.
    void execute(const rt::Value& data) override;
};

} // namespace game
