#pragma once
// The role's tasks as the server keeps them. A list arrives riding on any successful answer; the
// model keeps it with only one main-line task, orders it with the claimable tasks first, and has
// the hub's task button blink while the first task is done. It also sends the claim of a task's
// reward. The server decides every task's progress and state.

#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class TaskModel : public orvane::BaseModel {
    RT_CLASS(TaskModel, orvane::BaseModel, "game.modules.task.models")

public:
    /// The type of the main-line tasks, of which the list keeps one.
    static constexpr int TYPE_MAIN_LINE = 1;
    /// The state of a done task whose reward can be claimed.
    static constexpr int STATE_DONE = 2;
    /// The bubble after a claimed reward.
    static constexpr int LANG_REWARD_RECEIVED = 890568;

    /// The tasks (TaskVO), null until the first list arrives.
    const rt::Value& taskList() const { return taskList_; }
    /// Keeps the list, marks it unseen and orders it (refreshFinishTask).
    void setTaskList(rt::Value list);
    /// A list has arrived that the window has not shown yet.
    bool onChanged() const { return onChanged_; }
    void setOnChanged(bool changed) { onChanged_ = changed; }

    /// Keeps one main-line task, orders the list and lights the task button when the first task
    /// is done.
    void refreshFinishTask();
    /// Claims the reward of the task whose id the record holds.
    void requestFinishTask(const rt::Ref<IntVO>& taskId);

    void dispose() override;

private:
    void keepOneMainLineTask(std::vector<rt::Value>& tasks) const;
    static void sortByStateThenType(std::vector<rt::Value>& tasks);
    bool firstTaskDone() const;
    void onFinishTaskAnswer(const rt::Ref<HTTPResponseVO>& answer);

    rt::Value taskList_ = nullptr;
    bool onChanged_ = false;
};

} // namespace game
