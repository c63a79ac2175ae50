#pragma once
// The answer to a cave run's report after its fifth wave (a WudishouxueFinishResultVO): shows the
// mid-run window with the items collected so far, grants the answer's gains, and starts a new
// collection for waves 6 to 10, leaving the window's list as it is.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class WudishouxueMidRewardsResultCommand : public orvane::SimpleCommand {
    RT_CLASS(WudishouxueMidRewardsResultCommand, orvane::SimpleCommand, "game.modules.wudishouxue.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
