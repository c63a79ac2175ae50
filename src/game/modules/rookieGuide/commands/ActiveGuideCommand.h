#pragma once
// Makes a tutorial step current; its data is the step id.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RookieGuideModel;

class ActiveGuideCommand : public orvane::SimpleCommand {
    RT_CLASS(ActiveGuideCommand, orvane::SimpleCommand, "game.modules.rookieGuide.commands")

public:
    rt::Weak<RookieGuideModel> rookieGuideModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<ActiveGuideCommand>& d);
};

} // namespace game
