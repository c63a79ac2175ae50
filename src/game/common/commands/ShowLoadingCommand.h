#pragma once
// Drives the one loading and waiting overlay: a loading record with an address shows it in the
// record's skin, a record without one only updates its progress, and anything else (null, false)
// takes it down, whoever put it up.

#include "game/modules/assets/views/LoadingPanel.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class ShowLoadingCommand : public orvane::SimpleCommand {
    RT_CLASS(ShowLoadingCommand, orvane::SimpleCommand, "game.common.commands")

public:
    /// The datum: rt::Value(rt::Ref<LoadingVO>), or null.
    void execute(const rt::Value& data) override;

    rt::Weak<LoadingPanel> loadingPanel;

    static void declare(rt::Describer<ShowLoadingCommand>& d);
};

} // namespace game
