#include "game/modules/task/commands/TaskReceiveCommand.h"

#include "game/modules/task/models/TaskModel.h"
#include "game/modules/task/views/TaskWindow.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void TaskReceiveCommand::execute(const rt::Value& data) {
    if (rt::Ref<HTTPResponseVO> answer = data.as<HTTPResponseVO>()) {
        orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
        registry.fetchModel<TaskModel>()->setTaskList(answer->taskList);
        // The window is never built for a list alone; its first show takes the list.
        if (rt::Ref<TaskWindow> window = registry.builtSingleton<TaskWindow>())
            window->refresh();
    }
    SimpleCommand::execute(data);
}

} // namespace game
