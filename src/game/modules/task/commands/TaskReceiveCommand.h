#pragma once
// Hands a task list riding on a successful answer to the task model, and has the task window show
// it when the window exists. The request service sends it after the answer's own callback, with
// the whole answer envelope.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class TaskReceiveCommand : public orvane::SimpleCommand {
    RT_CLASS(TaskReceiveCommand, orvane::SimpleCommand, "game.modules.task.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
