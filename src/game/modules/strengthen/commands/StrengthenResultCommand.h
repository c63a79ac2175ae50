#pragma once
// Hands the answer of a strengthening step (the piece's new record) to the strengthening window.

#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StrengthenWindow;

class StrengthenResultCommand : public orvane::SimpleCommand {
    RT_CLASS(StrengthenResultCommand, orvane::SimpleCommand, "game.modules.strengthen.commands")

public:
    rt::Weak<StrengthenWindow> strengthen;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<StrengthenResultCommand>& d);
};

} // namespace game
