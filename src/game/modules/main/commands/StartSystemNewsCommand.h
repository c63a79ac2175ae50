#pragma once
// Starts the hub's news ticker when the first text joins an empty news queue; a ticker that runs
// already takes one extra step.

#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartSystemNewsCommand : public orvane::SimpleCommand {
    RT_CLASS(StartSystemNewsCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    rt::Weak<MainLeftBtnContainer> mainLeftBtnContainer;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<StartSystemNewsCommand>& d);
};

} // namespace game
