#pragma once
// "TaskGetReward": claims the reward of one of the role's done tasks (an IntVO of its id), once;
// the next main-line task of the table follows it. Answers a GetThingsVO with the new task list.

#include "tools/server/RoleCommand.h"

namespace practice {

class TaskGetReward : public RoleCommand {
public:
    static constexpr const char* command = "TaskGetReward";

protected:
    Reply handleRole(InPlay& play) const override;

private:
    static void giveNextTask(InPlay& play, const TaskRow& claimed);
};

} // namespace practice
