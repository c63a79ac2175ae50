/*
 * Passes the command's flag to the hub's left column, which is looked up but not built for it;
 * without a column the flag lights nothing.
 */
#include "game/modules/task/commands/NewFinishTaskCommand.h"

#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void NewFinishTaskCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (rt::Ref<MainLeftBtnContainer> built = registry.builtSingleton<MainLeftBtnContainer>())
        built->setNewTaskFinished(data.toBool());
    SimpleCommand::execute(data);
}

} // namespace game
