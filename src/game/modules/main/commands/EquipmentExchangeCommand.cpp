#include "game/modules/main/commands/EquipmentExchangeCommand.h"

namespace game {

void EquipmentExchangeCommand::declare(rt::Describer<EquipmentExchangeCommand>&) {}

void EquipmentExchangeCommand::execute(const rt::Value& data) {
    if (rt::Ref<RoleVO> role = data.as<RoleVO>())
        tellBagWindow(role);
    SimpleCommand::execute(data);
}

void EquipmentExchangeCommand::tellBagWindow(const rt::Ref<RoleVO>&) {
    // The bag window joins here with its onExchangeResult; it is the only sender of the exchange.
}

} // namespace game
