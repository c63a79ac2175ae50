#pragma once
// The answer to the end of a cave run or sweep (a WudishouxueFinishResultVO): grants its gains,
// then shows the victory of a fight, or the sweep's gains in the cave window.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class WudishouxueFinishCommand : public orvane::SimpleCommand {
    RT_CLASS(WudishouxueFinishCommand, orvane::SimpleCommand, "game.modules.wudishouxue.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
