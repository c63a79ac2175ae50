/*
 * Works out when each offer of the hub becomes ready and lights its button then. refresh reads the
 * server time, the role and the user, and each count method either sends CountDownCommand at once
 * or arms a timeout whose handler sends it. Unread mail has no due moment, so a repeating timer
 * asks the server until some is found. This class only turns lights on; turning one off is left to
 * CountDownCommand, which then calls refresh again.
 */
#include "game/modules/main/model/CountDownManager.h"

#include <algorithm>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"

namespace game {

namespace {

constexpr int COUNT_SUCCESS = 0;
constexpr std::uint32_t POLL_ENDLESS = 0;

/// The moment in milliseconds; a record that never had one counts from long ago.
double millisOf(const rt::Value& date) {
    const rt::Date* at = date.asDate();
    // With 0 as the last use, any wait added to it ended long ago, so the offer counts as ready.
    return at ? at->millis : 0;
}

// A due moment in the past gives 0, never a negative time: due 5000 at now 8000 gives 0, due 9000
// gives 1000.
double remainingUntil(double due, double now) {
    return std::max(0.0, due - now);
}

} // namespace

void CountDownManager::declare(rt::Describer<CountDownManager>& d) {
    orvane::inject(d, "mainModel", &CountDownManager::mainModel);
}

void CountDownManager::refresh() {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!model)
        return;
    // One reading serves all the counts, so they are measured against the same moment.
    const double now = ServerDateTime::getServerTime().millis;
    countLoginGift(*model, now);
    rt::Ref<RoleVO> role = model->currentRoleVO();
    rt::Ref<UserVO> user = model->userVO();
    if (role) {
        countGoldDigging(*role, now);
        countDiamondDigging(*role, now);
        countHeroTraining(*role, now);
    }
    // Mail polling needs neither role nor user, so it restarts even when both are missing.
    restartMailPolling();
    if (user)
        lightFirstRecharge(*user);
    if (user && role)
        countSvipGift(*user, *role, now);
}

void CountDownManager::countLoginGift(const MainModel& model, double now) {
    loginRemaining_ = remainingUntil(model.loginNextTime().millis, now);
    lightOrArm(CountDownCommand::LOGIN, loginRemaining_,
               orvane::handler(this, &CountDownManager::onLoginDue));
}

void CountDownManager::countGoldDigging(const RoleVO& role, double now) {
    // The remaining time is kept up to date even when the day's digs are used up; in that case the
    // light is neither lit nor armed.
    goldRemaining_ = remainingUntil(millisOf(role.coinDiggingTime) + GOLD_DIGGING_WAIT, now);
    if (role.coinDiggingDailyTimes < GOLD_DIGS_A_DAY)
        lightOrArm(CountDownCommand::WABAO_GOLD, goldRemaining_,
                   orvane::handler(this, &CountDownManager::onGoldDue));
}

// Unlike gold, diamond digging has no daily limit here, so only the wait decides.
void CountDownManager::countDiamondDigging(const RoleVO& role, double now) {
    diamondRemaining_ = remainingUntil(millisOf(role.diamondDiggingTime) + DIAMOND_DIGGING_WAIT, now);
    lightOrArm(CountDownCommand::WABAO_DIAMOND, diamondRemaining_,
               orvane::handler(this, &CountDownManager::onDiamondDue));
}

void CountDownManager::countHeroTraining(const RoleVO& role, double now) {
    // Below the training level nothing is armed and heroRemaining_ keeps its former value.
    if (role.level < HERO_TRAINING_LEVEL)
        return;
    heroRemaining_ = remainingUntil(millisOf(role.heroTrainingTime) + HERO_TRAINING_WAIT, now);
    // Armed also when nothing remains: the light then comes on at the next frame.
    orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &CountDownManager::onHeroDue),
                                                 heroRemaining_);
}

void CountDownManager::restartMailPolling() {
    // Dropping the old timer first keeps at most one poll running, however often refresh is
    // called.
    stopMailPolling();
    mailTimer_ = orvane::GTimerManager::Instance().createTimer(
        MAIL_POLL_PERIOD, POLL_ENDLESS, false,
        {.onRunning = orvane::handler(this, &CountDownManager::onMailPoll)});
    mailTimer_->start();
}

void CountDownManager::stopMailPolling() {
    if (!mailTimer_)
        return;
    // The field is emptied before the timer is disposed, so pollingMail() is already false by then
    // and a second stop returns early.
    rt::Ref<orvane::GTimer> timer = std::move(mailTimer_);
    timer->dispose();
}

bool CountDownManager::pollingMail() const {
    return mailTimer_ && mailTimer_->running();
}

// Lights when the gift can be claimed or when the user has not recharged at all; in other cases it
// sends nothing and leaves the light as it is.
void CountDownManager::lightFirstRecharge(const UserVO& user) {
    if (user.firstRechargeGifts == FIRST_RECHARGE_CLAIMABLE || user.rechargeSum == 0)
        light(CountDownCommand::FIRST);
}

void CountDownManager::countSvipGift(const UserVO& user, const RoleVO& role, double now) {
    // Whoever is not a super VIP, or has a super-VIP gift waiting, sees the light at once.
    if (user.isSVIP == 0 || role.svipGiftsEggs == 0 || role.svipGiftsEquipLevel <= role.level) {
        // With a super VIP at level 20 and eggs not 0, an svipGiftsEquipLevel of 20 lights at
        // once, while 30 goes on to the login gift's time. svipRemaining_ is not updated on this
        // path.
        light(CountDownCommand::SVIP);
        return;
    }
    // svipLoginGiftsTime is itself the due moment, so no wait is added as for digging and
    // training.
    svipRemaining_ = remainingUntil(millisOf(role.svipLoginGiftsTime), now);
    lightOrArm(CountDownCommand::SVIP, svipRemaining_, orvane::handler(this, &CountDownManager::onSvipDue));
}

// Exactly 0 counts as ready and lights now; 1500 calls the due handler after 1500 milliseconds.
void CountDownManager::lightOrArm(std::string_view key, double remaining, const orvane::Handler& due) {
    if (remaining <= 0)
        light(key);
    else
        orvane::GTimerManager::Instance().addTimeout(due, remaining);
}

void CountDownManager::light(std::string_view key) {
    sendCommand<CountDownCommand>(CountDownCommand::light(key, true));
}

void CountDownManager::onLoginDue(const orvane::Arguments&) {
    light(CountDownCommand::LOGIN);
}
void CountDownManager::onGoldDue(const orvane::Arguments&) {
    light(CountDownCommand::WABAO_GOLD);
}
void CountDownManager::onDiamondDue(const orvane::Arguments&) {
    light(CountDownCommand::WABAO_DIAMOND);
}
void CountDownManager::onHeroDue(const orvane::Arguments&) {
    light(CountDownCommand::HERO);
}
void CountDownManager::onSvipDue(const orvane::Arguments&) {
    light(CountDownCommand::SVIP);
}

void CountDownManager::onMailPoll(const orvane::Arguments&) {
    HTTPSevice::Instance().send(HTTPCommands::GetUnreadEmailCounts, nullptr,
                                ResponseCallBack::of(this, &CountDownManager::onUnreadMailCount));
}

// A failed answer, one without a count or a count of 0 changes nothing, and the timer goes on
// asking.
void CountDownManager::onUnreadMailCount(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<IntVO> count = response->data.as<IntVO>();
    if (response->state != COUNT_SUCCESS || !count || count->value <= 0)
        return;
    // One find is enough. Polling starts again with the next refresh, for example when
    // CountDownCommand turns the mail light off.
    stopMailPolling();
    light(CountDownCommand::MAIL);
}

// The poll timer repeats without end and calls back into this object, so it is stopped before the
// base is disposed.
void CountDownManager::dispose() {
    stopMailPolling();
    BaseModel::dispose();
}

} // namespace game
