/*
 * Checks how the task model filters and orders an arriving task list. Each case is written as
 * plain id, type and state triples, which listOf turns into the value the model takes and idsOf
 * reads back as ids. The model comes from the shared registry, so it lives as long as one test.
 */
#include <gtest/gtest.h>

#include "game/modules/task/models/TaskModel.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Object.h"

namespace game {
namespace {

struct Task {
    int id;
    int type;
    int state;
};

rt::Value listOf(const std::vector<Task>& tasks) {
    std::vector<rt::Value> values;
    for (const Task& t : tasks) {
        auto vo = rt::make<TaskVO>();
        vo->id = t.id;
        vo->type = t.type;
        vo->state = t.state;
        values.emplace_back(vo);
    }
    return rt::Value::array(std::move(values));
}

// A value that is no array reads as no ids.
std::vector<int> idsOf(const rt::Value& list) {
    std::vector<int> ids;
    if (list.isArray())
        for (const rt::Value& task : list.asArray()->dense)
            ids.push_back(task.as<TaskVO>()->id);
    return ids;
}

class TaskModelTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The registry is a process-wide singleton and would carry its model into the next test.
        // The collection follows the dispose, so that it can take what the registry held.
        orvane::MVCCharge::Instance().dispose();
        rt::Object::collect();
    }
    TaskModel& model() { return *orvane::MVCCharge::Instance().fetchModel<TaskModel>(); }
};

TEST_F(TaskModelTest, KeepsOneMainLineTaskAndPutsTheClaimableFirst) {
    constexpr int MAIN = TaskModel::TYPE_MAIN_LINE;
    struct Case {
        const char* what;
        std::vector<Task> arrived;
        std::vector<int> kept;
    };
    // The sort keys are state descending, then type ascending. In the second case 5 moves behind 6
    // and 7, yet its main-line type brings it back to the front.
    const std::vector<Case> cases = {
        {"main-line ids compare as text: 10 stays, 9 goes", {{9, MAIN, 0}, {10, MAIN, 0}}, {10}},
        {"the main-line task goes to the end before the sort",
         {{5, MAIN, 1}, {6, 2, 1}, {7, 3, 1}},
         {5, 6, 7}},
        {"states descending, the done task first", {{1, 2, 0}, {2, 2, 2}, {3, 2, 1}}, {2, 3, 1}},
        {"states compare as text, so 10 sorts below 2", {{1, 2, 10}, {2, 2, 2}}, {2, 1}},
        {"equal states by type, equal types in arrival order",
         {{1, 3, 1}, {2, 2, 1}, {3, 3, 1}, {4, MAIN, 1}},
         {4, 2, 1, 3}},
        {"no main-line task keeps the others", {{3, 2, 0}, {4, 2, 0}}, {3, 4}},
    };
    for (const Case& c : cases) {
        model().setTaskList(listOf(c.arrived));
        EXPECT_EQ(idsOf(model().taskList()), c.kept) << c.what;
        EXPECT_TRUE(model().onChanged()) << c.what;
        // The cases share one model, so the flag is lowered here; otherwise the next case would
        // pass on this one's change.
        model().setOnChanged(false);
    }
}

TEST_F(TaskModelTest, AnEmptyListStaysEmpty) {
    model().setTaskList(rt::Value::array());
    EXPECT_TRUE(idsOf(model().taskList()).empty());
    EXPECT_TRUE(model().onChanged());
}

} // namespace
} // namespace game
