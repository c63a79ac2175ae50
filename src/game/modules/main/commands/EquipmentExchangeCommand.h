#pragma once
// Hands the role record of an equipment exchange to the bag window, which marks the piece put on
// and the piece it replaces and then makes the record the current role.

#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class EquipmentExchangeCommand : public orvane::SimpleCommand {
    RT_CLASS(EquipmentExchangeCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<EquipmentExchangeCommand>& d);

private:
    void tellBagWindow(const rt::Ref<RoleVO>& role);
};

} // namespace game
