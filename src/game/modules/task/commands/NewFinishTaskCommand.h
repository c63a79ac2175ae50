#pragma once
// Lights the hub's task button while the first task is done (true plays its mark from the first
// frame, false hides it), when the hub's left column exists.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class NewFinishTaskCommand : public orvane::SimpleCommand {
    RT_CLASS(NewFinishTaskCommand, orvane::SimpleCommand, "game.modules.task.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
