/*
 * Works out from the role record and the server's time whether each single dig is free, and counts
 * the remaining waits down on one timer shared by both sides. The free flags change together with
 * the texts and decide which kind of dig a click requests through the model. The answer comes back
 * through resultShow(), which starts the reveal and schedules another refresh. Hiding the window
 * or releasing its view stops the timer and drops that pending refresh.
 */
#include "game/modules/wabao/views/WabaoWindow.h"

#include <string>

#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/utils/ServerDateTime.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/wabao/models/WabaoModel.h"
#include "game/modules/wabao/views/WabaoRewardPane.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {
namespace {

// A value that holds no date gives 0, which lies before NEVER_BEFORE, so the dig counts as never
// made and is free.
double digMillisOf(const rt::Value& date) {
    const rt::Date* at = date.asDate();
    return at ? at->millis : 0;
}

} // namespace

void WabaoWindow::declare(rt::Describer<WabaoWindow>& d) {
    d.variable("txtGold", &WabaoWindow::txtGold);
    d.variable("txtGoldTime", &WabaoWindow::txtGoldTime);
    d.variable("txtDiamond", &WabaoWindow::txtDiamond);
    d.variable("txtDiamondTime", &WabaoWindow::txtDiamondTime);
    d.variable("txtOwnCoins", &WabaoWindow::txtOwnCoins);
    d.variable("txtOwnDiamonds", &WabaoWindow::txtOwnDiamonds);
    d.variable("bnGoldSingle", &WabaoWindow::bnGoldSingle);
    d.variable("bnGoldTen", &WabaoWindow::bnGoldTen);
    d.variable("bnDiamondSingle", &WabaoWindow::bnDiamondSingle);
    d.variable("bnDiamondTen", &WabaoWindow::bnDiamondTen);
    d.variable("bnQuitWindow", &WabaoWindow::bnQuitWindow);
    d.variable("mcRewardPane", &WabaoWindow::mcRewardPane);
    orvane::inject(d, "mainModel", &WabaoWindow::mainModel);
    orvane::inject(d, "wabaoModel", &WabaoWindow::wabaoModel);
}

// Modal and exclusive; the hub hides its main menus, top bar and avatar bar while it shows.
WabaoWindow::WabaoWindow() : GWindow(true, true, true, false, true, true) {}

void WabaoWindow::onShow() {
    GWindow::onShow();
    // Placement is done once for each view; releaseView() clears the flag so that a new view is
    // placed again.
    if (!built_)
        build();
    if (mcRewardPane)
        mcRewardPane->close();
    refresh();
}

void WabaoWindow::build() {
    built_ = true;
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
}

// ---- the dig texts ----

void WabaoWindow::refresh(const orvane::Arguments&) {
    rt::Ref<MainModel> model = mainModel.lock();
    // The calls below use the model and its role unchecked, so they may run only past this test.
    // Without a role the texts, flags and timer stay as they were.
    if (!model || !model->currentRoleVO())
        return;
    // Both sides are measured against the same moment.
    const double now = ServerDateTime::getServerTime().millis;
    refreshGold(now);
    refreshDiamond(now);
    showPurse();
}

// The daily count is tested before the wait: after ten free digs no wait matters, and a remaining
// time of 0 keeps the gold side from holding the timer.
void WabaoWindow::refreshGold(double now) {
    const RoleVO& role = *mainModel.lock()->currentRoleVO();
    goldCount_ = role.coinDiggingDailyTimes;
    goldRemaining_ = 0;
    if (goldCount_ >= FREE_GOLD_DIGS) {
        goldFree_ = false;
        setText(txtGoldTime, Language::getDisplayText(LANG_NO_FREE_LEFT));
        setText(txtGold, GOLD_PRICE);
        return;
    }
    const double dugAt = digMillisOf(role.coinDiggingTime);
    // A dig made four minutes ago leaves 600,000 - 240,000 = 360,000 ms, six minutes. A dig never
    // made leaves 0 and is free at once.
    const double remaining = dugAt < NEVER_BEFORE ? 0 : GOLD_WAIT - (now - dugAt);
    if (remaining <= 0) {
        showGoldFree();
        return;
    }
    // Set before the text is written, because showGoldCountDown() formats this field.
    goldRemaining_ = remaining;
    startTimer();
    showGoldCountDown();
}

void WabaoWindow::refreshDiamond(double now) {
    const RoleVO& role = *mainModel.lock()->currentRoleVO();
    diamondRemaining_ = 0;
    const double dugAt = digMillisOf(role.diamondDiggingTime);
    // The same sum with a day's wait and no daily count: a dig made 20 hours ago leaves 86,400,000
    // - 72,000,000 = 14,400,000 ms, four hours.
    const double remaining = dugAt < NEVER_BEFORE ? 0 : DIAMOND_WAIT - (now - dugAt);
    if (remaining <= 0) {
        showDiamondFree(true);
        return;
    }
    diamondRemaining_ = remaining;
    startTimer();
    showDiamondCountDown();
}

void WabaoWindow::showPurse() {
    rt::Ref<MainModel> model = mainModel.lock();
    setText(txtOwnCoins, std::to_string(model->coins()));
    setText(txtOwnDiamonds, std::to_string(model->diamond()));
}

void WabaoWindow::showGoldFree() {
    goldFree_ = true;
    setText(txtGold, Language::getDisplayText(LANG_FREE));
    // The count is of digs already made today: after three it reads "3/10".
    setText(txtGoldTime, std::to_string(goldCount_) + "/" + std::to_string(FREE_GOLD_DIGS));
}

void WabaoWindow::showGoldCountDown() {
    goldFree_ = false;
    setText(txtGoldTime, Language::getDisplayText(
                             LANG_FREE_IN, {rt::Value(orvane::Util::getTimerByMSecond(goldRemaining_))}));
    setText(txtGold, GOLD_PRICE);
}

void WabaoWindow::showDiamondFree(bool withCount) {
    diamondFree_ = true;
    setText(txtDiamond, Language::getDisplayText(LANG_FREE));
    // At a show the free diamond dig reads "0/1"; when a count-down ends the count stays empty.
    setText(txtDiamondTime, withCount ? "0/1" : "");
}

void WabaoWindow::showDiamondCountDown() {
    diamondFree_ = false;
    setText(txtDiamondTime,
            Language::getDisplayText(LANG_FREE_IN,
                                     {rt::Value(orvane::Util::getTimerByMSecond(diamondRemaining_, true))}));
    setText(txtDiamond, DIAMOND_PRICE);
}

// ---- the count-down ----

void WabaoWindow::startTimer() {
    // Both sides may ask for the timer in one refresh. Since each tick takes a second off both
    // waits, a second timer would make them run twice as fast.
    if (timer_)
        return;
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &WabaoWindow::onTick);
    timer_ = orvane::GTimerManager::Instance().createTimer(TICK_MS, 0, true, std::move(listeners));
}

void WabaoWindow::stopTimer() {
    if (!timer_)
        return;
    timer_->dispose();
    // An empty timer_ is what startTimer() and timerRunning() take as stopped, so it has to be
    // cleared for a later count-down to start.
    timer_ = nullptr;
}

// Counts ticks instead of asking for the server's time; the next refresh() sets the waits right
// again. A wait of 1,500 ms goes to 500 and then to -500, where the dig turns free and the wait is
// put back to 0. The timer stops once neither side has a wait left.
void WabaoWindow::onTick(const orvane::Arguments&) {
    goldRemaining_ -= TICK_MS;
    diamondRemaining_ -= TICK_MS;
    // With the free digs of the day used up, the gold side is left out, so that its "none left"
    // text is not overwritten.
    if (goldCount_ < FREE_GOLD_DIGS) {
        if (goldRemaining_ <= 0) {
            showGoldFree();
            goldRemaining_ = 0;
            if (diamondRemaining_ <= 0)
                stopTimer();
        } else {
            showGoldCountDown();
        }
    }
    if (diamondRemaining_ <= 0) {
        showDiamondFree(false);
        diamondRemaining_ = 0;
        // Needed besides the stop above, which is not reached when the gold side is left out. If
        // both run, the second finds no timer and does nothing.
        if (goldRemaining_ <= 0)
            stopTimer();
    } else {
        showDiamondCountDown();
    }
}

// ---- digging ----

int WabaoWindow::goldSingleKind() const {
    // The kind follows the flag set with the last text shown: 1 while the window offers a free
    // dig, otherwise 2. The server still decides whether that dig is granted.
    return goldFree_ ? WabaoModel::GOLD_FREE : WabaoModel::GOLD_PAID;
}

int WabaoWindow::diamondSingleKind() const {
    return diamondFree_ ? WabaoModel::DIAMOND_FREE : WabaoModel::DIAMOND_PAID;
}

void WabaoWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    // Tested after the base class has handled the click, so a click that has hidden the window
    // digs nothing.
    if (!isShow())
        return;
    if (bnGoldSingle && ClickTarget::within(event, bnGoldSingle.get()))
        dig(goldSingleKind());
    else if (bnGoldTen && ClickTarget::within(event, bnGoldTen.get()))
        dig(WabaoModel::GOLD_TEN);
    else if (bnDiamondSingle && ClickTarget::within(event, bnDiamondSingle.get()))
        dig(diamondSingleKind());
    else if (bnDiamondTen && ClickTarget::within(event, bnDiamondTen.get()))
        dig(WabaoModel::DIAMOND_TEN);
}

void WabaoWindow::dig(int kind) {
    if (rt::Ref<WabaoModel> model = wabaoModel.lock())
        model->requestWa(kind);
}

void WabaoWindow::resultShow(const rt::Value& items) {
    // The player may have closed the window while the answer was on its way; the finds are then
    // not revealed, and the next show reads the role record anew.
    if (!isShow() || !isViewInited())
        return;
    if (mcRewardPane)
        mcRewardPane->show(items);
    orvane::GTimerManager::Instance().addTimeout(refreshHandler(), REFRESH_AFTER_DIG_MS);
}

// Adding and removing the timeout both take their handler from here, so that they name the same
// object and method.
orvane::Handler WabaoWindow::refreshHandler() {
    return orvane::handler(this, &WabaoWindow::refresh);
}

// ---- closing ----

void WabaoWindow::hide() {
    // A count-down, a pending refresh or a reveal would otherwise run on a window that is gone.
    stopTimer();
    orvane::GTimerManager::Instance().removeTimeout(refreshHandler());
    if (mcRewardPane)
        mcRewardPane->close();
    GWindow::hide();
}

// Repeats the stops of hide(), so that releasing the view does not rely on hide() having run
// first.
void WabaoWindow::releaseView() {
    stopTimer();
    orvane::GTimerManager::Instance().removeTimeout(refreshHandler());
    built_ = false;
    GWindow::releaseView();
}

// A text field that the skin does not provide is passed over, so callers need no test of their
// own.
void WabaoWindow::setText(const rt::Ref<rt::TextField>& field, const std::string& text) {
    if (field)
        field->setText(text);
}

} // namespace game
