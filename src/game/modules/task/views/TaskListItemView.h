#pragma once
// A task in the task window's list: the icon of its task table record, a neutral background and
// the done mark while its reward can be claimed.

#include "game/common/components/GoodsItemIcon.h"
#include "game/modules/config/models/tables/CTask.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

class TaskListItemView : public orvane::ListItem {
    RT_CLASS(TaskListItemView, orvane::ListItem, "game.modules.task.views")

public:
    static constexpr const char* LAYOUT = "KUI_TaskItemUI";

    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;
    rt::Ref<rt::DisplayObject> efFinished;
    /// The task table record of the item's task.
    rt::Ref<CTaskVo> cTaskVO;

    void dispose() override;

    static void declare(rt::Describer<TaskListItemView>& d);

protected:
    void _updateUI() override;

private:
    void clearIcon();

    rt::Ref<GoodsItemIcon> icon_;
};

} // namespace game
