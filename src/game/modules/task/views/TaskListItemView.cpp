/*
 * Draws a list item from its TaskVO: the old icon is cleared, the table record is looked up by the
 * task's cid, and a new icon is made from it. The record stays in cTaskVO, where the task window
 * reads it when the item is chosen.
 */
#include "game/modules/task/views/TaskListItemView.h"

#include "game/modules/task/models/TaskModel.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void TaskListItemView::declare(rt::Describer<TaskListItemView>& d) {
    d.variable("ldIcon", &TaskListItemView::ldIcon);
    d.variable("mcBg", &TaskListItemView::mcBg);
    d.variable("efFinished", &TaskListItemView::efFinished);
}

void TaskListItemView::_updateUI() {
    // Runs before the data is tested, so an item left without a task keeps no old icon.
    clearIcon();
    rt::Ref<TaskVO> task = m_objData.as<TaskVO>();
    if (!task)
        return;
    cTaskVO = orvane::MVCCharge::Instance().fetchModel<CTaskDBModel>()->getCTaskVo(task->cid);
    if (mcBg)
        mcBg->gotoAndStop(1);
    if (efFinished)
        efFinished->setVisible(task->state == TaskModel::STATE_DONE);
    if (!cTaskVO)
        return;
    icon_ = rt::make<GoodsItemIcon>(cTaskVO->icon);
    // The item disposes it, not the holder.
    icon_->autoDispose = false;
    if (ldIcon)
        ldIcon->addChild(icon_);
}

void TaskListItemView::clearIcon() {
    if (ldIcon)
        ldIcon->removeChildren();
    if (icon_) {
        icon_->dispose();
        icon_ = nullptr;
    }
}

void TaskListItemView::dispose() {
    clearIcon();
    cTaskVO = nullptr;
    ListItem::dispose();
}

} // namespace game
