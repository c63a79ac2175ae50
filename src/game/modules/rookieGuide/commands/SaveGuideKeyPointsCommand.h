#pragma once
// Stores a passed key point (the data, its name) with the role on the server, silently and without
// waiting: the key point counts as passed in the client at once, whatever the answer.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RookieGuideModel;

class SaveGuideKeyPointsCommand : public orvane::SimpleCommand {
    RT_CLASS(SaveGuideKeyPointsCommand, orvane::SimpleCommand, "game.modules.rookieGuide.commands")

public:
    rt::Weak<RookieGuideModel> rookieGuideModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<SaveGuideKeyPointsCommand>& d);
};

} // namespace game
