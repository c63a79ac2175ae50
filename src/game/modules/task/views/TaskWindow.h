#pragma once
// The task window: the role's tasks in a list on the left, and for the chosen task its name,
// description, progress lines, coins, experience and other rewards, with the claim button while
// the task is done. It shows the task model's list, refreshed whenever a new list arrives while
// it is shown, or at its next show, and plays a seal over the task when a reward is claimed. The
// window keeps its view while hidden.

#include "game/common/windows/GWindow.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "runtime/text/TextField.h"

namespace orvane {
class CompEvent;
}

namespace game {

class BlingTipEffect;
class TaskModel;
class TaskProgressComp;
class TaskListItemView;

class TaskWindow : public GWindow {
    RT_CLASS(TaskWindow, GWindow, "game.modules.task.views")

public:
    static constexpr const char* LAYOUT = "KUI_TaskUI";
    /// Reward ids shown in texts of their own rather than in the reward list.
    static constexpr int REWARD_COINS = 150001;
    static constexpr int REWARD_EXPERIENCE = 150002;

    // The task list: one column of five rows a page.
    static constexpr int TASK_ROWS = 5;
    static constexpr int TASK_PAGE_HEIGHT = 380;
    static constexpr int TASK_ROW_SPACE = 95;
    // The reward row: seven columns.
    static constexpr int REWARD_COLUMNS = 7;
    static constexpr int REWARD_PAGE_WIDTH = 600;
    static constexpr int REWARD_PAGE_HEIGHT = 78;
    static constexpr int REWARD_COLUMN_SPACE = 90;

    TaskWindow();

    rt::Ref<rt::DisplayObject> bnComplete;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtTaskDesc;
    rt::Ref<rt::TextField> txtCoin;
    rt::Ref<rt::TextField> txtExp;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<TaskProgressComp> mcProgress;
    rt::Ref<orvane::ScrollPageList> listIcon;
    rt::Ref<orvane::ScrollPageList> listReward;
    rt::Ref<BlingTipEffect> mcFinishEffect;
    rt::Weak<TaskModel> taskModel;

    /// Shows the model's list and chooses its first task, once the window is laid out and shown.
    void refresh();
    /// The task shown, none before one is chosen.
    const rt::Ref<TaskVO>& chosenTask() const { return chosenTask_; }
    /// Plays the finish seal once, when the window's view is there.
    void playFinishEffect();

    static void declare(rt::Describer<TaskWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void layOut();
    void setUpTaskList();
    void setUpRewardList();
    void hideTaskParts();
    void onTaskItemsComplete(orvane::CompEvent& event);
    void onTaskSelected(orvane::CompEvent& event);
    void showTask(TaskListItemView& item);
    void showRewards(const rt::Value& rewards);

    bool laidOut_ = false;
    rt::Ref<TaskVO> chosenTask_;
};

} // namespace game
