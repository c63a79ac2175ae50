/*
 * Fills a list with the model's tasks and shows the details of the chosen one. Control runs
 * through the list's events: refresh sets the data, ITEMS_COMPLETE selects the first item, and
 * ITEM_SELECTED leads to showTask, which draws texts, progress and rewards and keeps the task in
 * chosenTask_. A click on the complete button claims that task through the model. The flag
 * laidOut_ is set once both lists are set up and cleared in releaseView, so the next show lays the
 * window out again.
 */
#include "game/modules/task/views/TaskWindow.h"

#include "game/common/components/BlingTipEffect.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "game/modules/task/models/TaskModel.h"
#include "game/modules/task/views/TaskListItemView.h"
#include "game/modules/task/views/TaskProgressComp.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void TaskWindow::declare(rt::Describer<TaskWindow>& d) {
    d.variable("bnComplete", &TaskWindow::bnComplete);
    d.variable("txtName", &TaskWindow::txtName);
    d.variable("txtTaskDesc", &TaskWindow::txtTaskDesc);
    d.variable("txtCoin", &TaskWindow::txtCoin);
    d.variable("txtExp", &TaskWindow::txtExp);
    d.variable("bnQuitWindow", &TaskWindow::bnQuitWindow);
    orvane::inject(d, "mcProgress", &TaskWindow::mcProgress);
    d.variable("listIcon", &TaskWindow::listIcon);
    d.variable("listReward", &TaskWindow::listReward);
    d.variable("mcFinishEffect", &TaskWindow::mcFinishEffect);
    orvane::inject(d, "taskModel", &TaskWindow::taskModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows.
TaskWindow::TaskWindow() : GWindow(true, true, true, false, false, true) {}

void TaskWindow::onShow() {
    GWindow::onShow();
    // The first show fills the list even when the model has nothing new. Later shows do so only
    // for an unseen list, so otherwise the player's choice stays.
    if (!laidOut_) {
        layOut();
        refresh();
    } else if (taskModel->onChanged()) {
        refresh();
    }
}

void TaskWindow::layOut() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    setUpTaskList();
    setUpRewardList();
    laidOut_ = true;
}

void TaskWindow::setUpTaskList() {
    if (!listIcon)
        return;
    listIcon->setInitValue(TaskListItemView::LAYOUT, orvane::rendererOf<TaskListItemView>());
    listIcon->setDirection(orvane::DynamicList::V);
    listIcon->columns = 1;
    listIcon->rows = TASK_ROWS;
    listIcon->pageHeight = TASK_PAGE_HEIGHT;
    listIcon->itemYSpace = TASK_ROW_SPACE;
    listIcon->forceArea = true;
    listIcon->forceToPageIndex = false;
    listIcon->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                               rt::listener(this, &TaskWindow::onTaskItemsComplete));
    listIcon->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                               rt::listener(this, &TaskWindow::onTaskSelected));
}

void TaskWindow::setUpRewardList() {
    if (!listReward)
        return;
    listReward->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listReward->setDirection(orvane::DynamicList::H);
    listReward->columns = REWARD_COLUMNS;
    listReward->rows = 1;
    listReward->pageWidth = REWARD_PAGE_WIDTH;
    listReward->pageHeight = REWARD_PAGE_HEIGHT;
    listReward->itemXSpace = REWARD_COLUMN_SPACE;
}

void TaskWindow::refresh() {
    // The receive command calls this too, whether the window shows or not. Returning before the
    // mark is cleared leaves the list unseen, and the next onShow picks it up.
    if (!laidOut_ || !isShow())
        return;
    taskModel->setOnChanged(false);
    rt::Value tasks = taskModel->taskList();
    if (!tasks.isArray() || tasks.size() == 0)
        hideTaskParts();
    // Dropped before the new data goes in: a click before the next selection then claims nothing,
    // and a selection made by the new list is not wiped afterwards.
    chosenTask_ = nullptr;
    if (listIcon)
        listIcon->setDataSource(tasks.isArray() ? tasks : rt::Value::array());
}

void TaskWindow::hideTaskParts() {
    // The casts give the braced list one element type, which the loop needs; bnComplete already
    // has it.
    for (rt::DisplayObject* part :
         {static_cast<rt::DisplayObject*>(txtTaskDesc.get()), static_cast<rt::DisplayObject*>(txtCoin.get()),
          static_cast<rt::DisplayObject*>(txtExp.get()), bnComplete.get()})
        if (part)
            part->setVisible(false);
    if (rt::Ref<TaskProgressComp> progress = mcProgress.lock())
        progress->setVisible(false);
    if (listReward)
        listReward->setVisible(false);
}

// The selection waits for this event because showTask reads the record that each item looks up
// while drawing itself.
void TaskWindow::onTaskItemsComplete(orvane::CompEvent&) {
    if (listIcon && listIcon->numItems() > 0)
        listIcon->setSelectedIndex(0);
}

void TaskWindow::onTaskSelected(orvane::CompEvent& event) {
    if (rt::Ref<TaskListItemView> item = event.data().as<TaskListItemView>())
        showTask(*item);
}

void TaskWindow::showTask(TaskListItemView& item) {
    chosenTask_ = item.data().as<TaskVO>();
    const rt::Ref<CTaskVo>& record = item.cTaskVO;
    if (!chosenTask_ || !record)
        return;
    // A list that emptied the window before hid these; a chosen task shows them again.
    for (rt::DisplayObject* part :
         {static_cast<rt::DisplayObject*>(txtTaskDesc.get()), static_cast<rt::DisplayObject*>(txtCoin.get()),
          static_cast<rt::DisplayObject*>(txtExp.get())})
        if (part)
            part->setVisible(true);
    if (rt::Ref<TaskProgressComp> progress = mcProgress.lock()) {
        progress->setVisible(true);
        progress->setData(record->finishRule, Language::getDisplayText(record->finishDescription_lang_id),
                          chosenTask_->progress);
    }
    if (txtName)
        txtName->setText(Language::getDisplayText(record->name_lang_id));
    if (txtTaskDesc)
        txtTaskDesc->setText(Language::getDisplayText(record->description_lang_id));
    showRewards(record->reward);
    // Left out of the loop above because the button depends on the task's state, not just on a
    // task being chosen.
    if (bnComplete)
        bnComplete->setVisible(chosenTask_->state == TaskModel::STATE_DONE);
}

// Each reward is a text "id:quantity". Coins and experience go into their own text fields; the
// other ids become entries of the reward list in their given order, so an ordinary item "7001:2"
// gives cid "7001" and qty "2".
void TaskWindow::showRewards(const rt::Value& rewards) {
    // A task without coins or experience shows none, not the previous task's.
    if (txtCoin)
        txtCoin->setText("0");
    if (txtExp)
        txtExp->setText("0");
    std::vector<rt::Value> goods;
    if (rewards.isArray())
        for (const rt::Value& entry : rewards.asArray()->dense) {
            const std::string text = entry.toString();
            const std::string::size_type colon = text.find(':');
            const std::string id = text.substr(0, colon);
            // An entry without a colon is all id: substr with npos takes the whole text, and the
            // quantity stays empty.
            const std::string qty = colon == std::string::npos ? std::string() : text.substr(colon + 1);
            const int cid = rt::Value(id).toInt();
            // The last test names both ids again because the first two also fail when their text
            // field is absent; coins or experience must not then land among the goods.
            if (cid == REWARD_COINS && txtCoin)
                txtCoin->setText(qty);
            else if (cid == REWARD_EXPERIENCE && txtExp)
                txtExp->setText(qty);
            else if (cid != REWARD_COINS && cid != REWARD_EXPERIENCE)
                goods.push_back(rt::Value::object().set("cid", id).set("qty", qty));
        }
    if (listReward) {
        // Undoes hideTaskParts, which hides the list when there are no tasks.
        listReward->setVisible(true);
        listReward->setDataSource(rt::Value::array(std::move(goods)));
    }
}

// A claim needs a chosen task and a click within the button. Only the task's id is sent; the
// reward and the effect follow in the model once the answer is a success.
void TaskWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (!bnComplete || !chosenTask_ || !ClickTarget::within(event, bnComplete.get()))
        return;
    auto taskId = rt::make<IntVO>();
    taskId->value = chosenTask_->id;
    taskModel->requestFinishTask(taskId);
}

void TaskWindow::playFinishEffect() {
    if (mcFinishEffect)
        mcFinishEffect->show();
}

// Both lists are disposed before the base releases the view. With laidOut_ cleared, refresh does
// nothing until the next show has laid the window out, and no task of the old view stays chosen.
void TaskWindow::releaseView() {
    if (listIcon)
        listIcon->dispose();
    if (listReward)
        listReward->dispose();
    laidOut_ = false;
    chosenTask_ = nullptr;
    GWindow::releaseView();
}

} // namespace game
