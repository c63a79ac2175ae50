#pragma once
// Tells the rank window that a ranking has arrived, so that it shows whatever kind and view are
// chosen now. A window that is not shown, or was never made, is left alone.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RankDataOKCommands : public orvane::SimpleCommand {
    RT_CLASS(RankDataOKCommands, orvane::SimpleCommand, "game.modules.rank.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
