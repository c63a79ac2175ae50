/*
 * Starts the task feature: the base class is given the fixed library id, and doStartUp names the
 * window's layout before showPrimaryWin shows it with the data of the start.
 */
#include "game/modules/task/TaskModule.h"

#include "game/modules/task/views/TaskWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void TaskModule::declare(rt::Describer<TaskModule>& d) {
    orvane::inject(d, "taskWindow", &TaskModule::taskWindow);
}

void TaskModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void TaskModule::doStartUp() {
    QModule::doStartUp();
    taskWindow->registerKUI(TaskWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void TaskModule::showPrimaryWin(const rt::Value& param) {
    taskWindow->show(false, param);
}

} // namespace game
