/*
 * Takes each new task list through one path: setTaskList stores it and marks it unseen,
 * refreshFinishTask reduces and orders it, and whether the first task is done then goes to the
 * hub's button as a command. Claiming is a separate path: requestFinishTask sends the id, and
 * onFinishTaskAnswer hands out the reward and plays the window's effect. The claim leaves the
 * stored list as it is.
 */
#include "game/modules/task/models/TaskModel.h"

#include <algorithm>
#include <string>

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/task/commands/NewFinishTaskCommand.h"
#include "game/modules/task/views/TaskWindow.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

rt::Ref<TaskVO> taskOf(const rt::Value& value) {
    return value.as<TaskVO>();
}

// A value that is no TaskVO reads as 0 here and in the two helpers below, so it counts as neither
// main-line nor done.
int idOf(const rt::Value& value) {
    rt::Ref<TaskVO> task = taskOf(value);
    return task ? task->id : 0;
}

int stateOf(const rt::Value& value) {
    rt::Ref<TaskVO> task = taskOf(value);
    return task ? task->state : 0;
}

int typeOf(const rt::Value& value) {
    rt::Ref<TaskVO> task = taskOf(value);
    return task ? task->type : 0;
}

} // namespace

void TaskModel::setTaskList(rt::Value list) {
    onChanged_ = true;
    taskList_ = std::move(list);
    refreshFinishTask();
}

void TaskModel::refreshFinishTask() {
    // A null or empty list still sends false, so that a mark lit by an earlier list goes out.
    if (!taskList_.isArray() || taskList_.size() == 0) {
        sendCommand<NewFinishTaskCommand>(false);
        return;
    }
    // The work is done on a copy of the elements, so the array that came in keeps its own order
    // and length.
    std::vector<rt::Value> tasks = taskList_.asArray()->dense;
    keepOneMainLineTask(tasks);
    sortByStateThenType(tasks);
    taskList_ = rt::Value::array(std::move(tasks));
    sendCommand<NewFinishTaskCommand>(firstTaskDone());
}

void TaskModel::keepOneMainLineTask(std::vector<rt::Value>& tasks) const {
    std::vector<rt::Value> mainLine;
    std::vector<rt::Value> others;
    for (const rt::Value& task : tasks)
        (typeOf(task) == TYPE_MAIN_LINE ? mainLine : others).push_back(task);
    // Ids compare as text, so a task 10 comes before a task 9; the server relies on that order.
    std::stable_sort(mainLine.begin(), mainLine.end(), [](const rt::Value& a, const rt::Value& b) {
        return std::to_string(idOf(a)) < std::to_string(idOf(b));
    });
    // With main-line ids 9, 10 and 12 the text order is 10, 12, 9, so 10 is kept and the other two
    // are dropped.
    if (!mainLine.empty())
        others.push_back(mainLine.front());
    tasks = std::move(others);
}

void TaskModel::sortByStateThenType(std::vector<rt::Value>& tasks) {
    // States compare as text, types as numbers.
    std::stable_sort(tasks.begin(), tasks.end(), [](const rt::Value& a, const rt::Value& b) {
        const std::string stateA = std::to_string(stateOf(a));
        const std::string stateB = std::to_string(stateOf(b));
        // The higher state comes first, so a claimable task (2) stands before one of state 1;
        // within a state the lower type leads, which puts main-line tasks in front of type 2.
        if (stateA != stateB)
            return stateA > stateB;
        return typeOf(a) < typeOf(b);
    });
}

// Looks at the first element alone, so its answer depends on the sort having run before.
bool TaskModel::firstTaskDone() const {
    return taskList_.isArray() && taskList_.size() > 0 && stateOf(taskList_[0]) == STATE_DONE;
}

void TaskModel::requestFinishTask(const rt::Ref<IntVO>& taskId) {
    HTTPSevice::Instance().send(HTTPCommands::requestTaskGetReward, rt::Value(taskId),
                                HTTPSevice::CallBack::of(this, &TaskModel::onFinishTaskAnswer),
                                LoadingType::WAITTING);
}

void TaskModel::onFinishTaskAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer of state 64 reaches here too; only a success grants the reward.
    if (answer->state != 0)
        return;
    sendCommand<UpdateRoleFromGetThingsVOCommond>(answer->data);
    QBubbleText::createSimple(Language::getDisplayText(LANG_REWARD_RECEIVED));
    // The claim is made from the window, so it is built; the seal marks the claimed task.
    if (rt::Ref<TaskWindow> window = orvane::MVCCharge::Instance().builtSingleton<TaskWindow>())
        window->playFinishEffect();
}

void TaskModel::dispose() {
    taskList_ = nullptr;
    BaseModel::dispose();
}

} // namespace game
