#pragma once
// Hands the answer of a strengthening step (the piece's new record) to the strengthening window.
// The window sent the request, so it exists whenever an answer comes; the command never builds one
// only to hand it an answer.

#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StrengthenResultCommand : public orvane::SimpleCommand {
    RT_CLASS(StrengthenResultCommand, orvane::SimpleCommand, "game.modules.strengthen.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<StrengthenResultCommand>& d);
};

} // namespace game
