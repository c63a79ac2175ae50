#pragma once
// Completes the current tutorial step when it has the id that is the data.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RookieGuideModel;

class SubmitGuideCommand : public orvane::SimpleCommand {
    RT_CLASS(SubmitGuideCommand, orvane::SimpleCommand, "game.modules.rookieGuide.commands")

public:
    rt::Weak<RookieGuideModel> rookieGuideModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<SubmitGuideCommand>& d);
};

} // namespace game
