#include "game/modules/strengthen/commands/StrengthenResultCommand.h"

#include "game/modules/strengthen/views/StrengthenWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void StrengthenResultCommand::declare(rt::Describer<StrengthenResultCommand>& d) {
    orvane::inject(d, "strengthen", &StrengthenResultCommand::strengthen);
}

void StrengthenResultCommand::execute(const rt::Value& data) {
    if (rt::Ref<StrengthenWindow> window = strengthen.lock())
        window->strengthenBack(data.as<EquipmentVO>());
    SimpleCommand::execute(data);
}

} // namespace game
