#pragma once
// The task feature: loads the skin library "TASK_UI" on its first start, names the task window's
// layout and shows the window; later opens show it again.

#include "game/common/modules/QModule.h"

namespace game {

class TaskWindow;

class TaskModule : public QModule {
    RT_CLASS(TaskModule, QModule, "game.modules.task")

public:
    static constexpr const char* FILE_ID = "TASK_UI";

    rt::Weak<TaskWindow> taskWindow;

    /// Always with the task library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// Shown where it stands, not centred; the window ignores the parameter.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<TaskModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
