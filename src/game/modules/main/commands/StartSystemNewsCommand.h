#pragma once
// Starts the hub's news ticker when the first text joins an empty news queue; a ticker that runs
// already takes one extra step.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartSystemNewsCommand : public orvane::SimpleCommand {
    RT_CLASS(StartSystemNewsCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<StartSystemNewsCommand>& d);

private:
    void startTicker();
};

} // namespace game
