#pragma once
// After a super-VIP gift is granted: the super-VIP window is worked out again from the updated
// records and, when the data is a list of shown items (the daily gift's), its first item shows
// in the window's reward pane. Nothing happens to a window that is not built or not shown.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class SVIPRewardCommand : public orvane::SimpleCommand {
    RT_CLASS(SVIPRewardCommand, orvane::SimpleCommand, "game.modules.operation.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
