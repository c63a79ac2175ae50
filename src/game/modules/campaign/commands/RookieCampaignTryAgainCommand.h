#pragma once
// Fights a lost tutorial campaign battle again: ends the battle view, empties the battle's ledgers,
// hides the result window and starts the current stage once more, without a new start request.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RookieCampaignTryAgainCommand : public orvane::SimpleCommand {
    RT_CLASS(RookieCampaignTryAgainCommand, orvane::SimpleCommand, "game.modules.campaign.commands")

public:
    void execute(const rt::Value& data) override;

private:
    static void hideResultWindow();
};

} // namespace game
