#pragma once
// Starts the preloading of the start-up road: it fetches the module of loading and starts it,
// once per run of the road, when the configuration has been read.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class PreloadCommand : public orvane::SimpleCommand {
    RT_CLASS(PreloadCommand, orvane::SimpleCommand, "game.common.commands")

public:
    /// The datum is ignored.
    void execute(const rt::Value& data) override;
};

} // namespace game
