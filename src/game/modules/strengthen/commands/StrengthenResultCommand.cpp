/*
 * Looks the window up with builtSingleton(), drops the answer if there is none, and otherwise
 * hands it over as an EquipmentVO before the base command runs.
 */
#include "game/modules/strengthen/commands/StrengthenResultCommand.h"

#include "game/modules/strengthen/views/StrengthenWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void StrengthenResultCommand::declare(rt::Describer<StrengthenResultCommand>&) {}

void StrengthenResultCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (rt::Ref<StrengthenWindow> built = registry.builtSingleton<StrengthenWindow>())
        built->strengthenBack(data.as<EquipmentVO>());
    SimpleCommand::execute(data);
}

} // namespace game
