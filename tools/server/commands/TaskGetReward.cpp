/*
 * Pays out a finished task and, when it belongs to the main line, adds the task that follows it in
 * the table. Each refusal comes before the first write, so a refused claim changes nothing.
 */
#include "tools/server/commands/TaskGetReward.h"

#include <algorithm>

namespace practice {

Reply TaskGetReward::handleRole(InPlay& play) const {
    std::optional<TaskRow> task = play.roles.task(requestedInt(play));
    if (!task || task->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    if (task->claimed)
        return Reply::refused(ServerState::alreadyClaimed);
    if (task->state != TaskRow::doneState)
        return Reply::refused(ServerState::taskNotDone);
    const GameData& data = play.context.gameData();
    // Marked before the goods are given, so the claim is already stored when the role starts to
    // gain.
    play.roles.markTaskClaimed(task->id);
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, data, data.taskRewards(task->cid));
    giveNextTask(play, *task);
    return withTasks(Reply::of(getThings(play, gained)), play);
}

void TaskGetReward::giveNextTask(InPlay& play, const TaskRow& claimed) {
    if (claimed.type != TaskRow::mainLine)
        return;
    const GameData& data = play.context.gameData();
    std::vector<int> tasks = data.mainTaskIds();
    auto at = std::find(tasks.begin(), tasks.end(), claimed.cid);
    // The last main task, or one that the table does not list, has no successor.
    if (at == tasks.end() || at + 1 == tasks.end())
        return;
    std::string progress;
    // Each rule keeps its text up to the colon and starts at zero: rules "7:3" and "9:1" give
    // "7:0,9:0".
    for (const std::string& rule : data.taskFinishRules(*(at + 1)))
        progress += (progress.empty() ? "" : ",") + rule.substr(0, rule.find(':')) + ":0";
    play.roles.addTask(TaskRow{0, play.role.id, *(at + 1), TaskRow::mainLine, progress, 0, false});
}

} // namespace practice
