#include "game/modules/main/commands/EquipmentExchangeCommand.h"

#include "game/modules/bag/views/BagWindow.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void EquipmentExchangeCommand::declare(rt::Describer<EquipmentExchangeCommand>&) {}

void EquipmentExchangeCommand::execute(const rt::Value& data) {
    if (rt::Ref<RoleVO> role = data.as<RoleVO>())
        tellBagWindow(role);
    SimpleCommand::execute(data);
}

// The bag window is the only sender of the exchange; without it the role record is taken as is.
void EquipmentExchangeCommand::tellBagWindow(const rt::Ref<RoleVO>& role) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (rt::Ref<BagWindow> window = registry.builtSingleton<BagWindow>())
        window->onExchangeResult(role);
    else
        registry.fetchModel<MainModel>()->setCurrentRoleVO(role);
}

} // namespace game
