/*
 * Draws the hero training screen from two models and passes a start click on to the training
 * model. A show starts three independent strands: the opponents arrive by a model event, the
 * role's animation by a callback from the clip player, and the count-down from the role's last
 * training time. The first two may answer late, so a listening flag and the id of the awaited clip
 * decide whether an answer is still wanted. Releasing the view ends all three strands before the
 * base class takes the view down.
 */
#include "game/modules/heroTraining/views/HeroTrainingWindow.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/utils/ServerDateTime.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "game/modules/heroTraining/views/RoleAndBeastVOItem.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

/// The first moment of 2014, UTC: an earlier training time means none.
constexpr double FIRST_YEAR_MILLIS = 1388534400000.0;

} // namespace

void HeroTrainingWindow::declare(rt::Describer<HeroTrainingWindow>& d) {
    d.variable("listOpponent", &HeroTrainingWindow::listOpponent);
    d.variable("txtLevel", &HeroTrainingWindow::txtLevel);
    d.variable("ldRole", &HeroTrainingWindow::ldRole);
    d.variable("txtCountDown", &HeroTrainingWindow::txtCountDown);
    d.variable("bnStart", &HeroTrainingWindow::bnStart);
    d.variable("bnQuitWindow", &HeroTrainingWindow::bnQuitWindow);
    orvane::inject(d, "trainingModel", &HeroTrainingWindow::trainingModel);
    orvane::inject(d, "mainModel", &HeroTrainingWindow::mainModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows, and keeps the
// top bar with the currencies. Built again at every show.
HeroTrainingWindow::HeroTrainingWindow() : GWindow(true, true, true, false, false, true) {
    setClearOnHide(true);
}

// The wait left is the cool-down minus the time since the last training. Trained 200000 ms ago,
// 600000 - 200000 leaves 400000; trained 660000 ms ago, the result would be -60000 and becomes 0.
// A value that is no date, or one before 2014, counts as no training and gives 0 at once.
double HeroTrainingWindow::waitLeft(const rt::Value& trainingTime, double nowMillis) {
    const rt::Date* at = trainingTime.asDate();
    if (!at || at->millis < FIRST_YEAR_MILLIS)
        return 0;
    const double left = COOL_DOWN_MS - (nowMillis - at->millis);
    return left > 0 ? left : 0;
}

std::string HeroTrainingWindow::countDownText(double milliseconds) {
    return milliseconds > 0 ? orvane::Util::getTimerByMSecond(milliseconds) : std::string(NO_WAIT);
}

void HeroTrainingWindow::initView() {
    if (listOpponent)
        listOpponent->setInitValue(SLOTS, orvane::rendererOf<RoleAndBeastVOItem>(), true);
    GWindow::initView();
}

void HeroTrainingWindow::onShow() {
    GWindow::onShow();
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    if (rt::Ref<HeroTrainingModel> model = trainingModel.lock()) {
        // A show that comes while an earlier request is still unanswered must not add the listener
        // a second time.
        if (!m_bListening) {
            // The listener goes on before the request, because a model that already holds the
            // opponents just sends the event, and that could be over before a later listener was
            // added.
            model->addEventListener(HeroTrainingModel::OPPONENTS_GETED,
                                    rt::listener(this, &HeroTrainingWindow::onOpponentsGeted));
            m_bListening = true;
        }
        model->requestGetOpponents();
    }
    loadRole();
    startCountDown();
}

// Opponents ------------------------------------------------------------------------------------

void HeroTrainingWindow::onOpponentsGeted(rt::Event&) {
    // Heard once a show: later answers redraw nothing until the next show.
    if (rt::Ref<HeroTrainingModel> model = trainingModel.lock())
        model->removeEventListener(HeroTrainingModel::OPPONENTS_GETED,
                                   rt::listener(this, &HeroTrainingWindow::onOpponentsGeted));
    m_bListening = false;
    // Without a built view there are no fields to fill; the next show asks the model again.
    if (isViewInited())
        showOpponents();
}

void HeroTrainingWindow::showOpponents() {
    rt::Ref<HeroTrainingModel> model = trainingModel.lock();
    if (!model)
        return;
    if (listOpponent) {
        std::vector<rt::Value> slots;
        for (const rt::Ref<RoleAndBeastsVO>& opponent : model->opponents())
            slots.emplace_back(opponent);
        listOpponent->setDataSource(rt::Value::array(std::move(slots)));
    }
    // The level comes from the table row picked when the opponents arrived; without a row the
    // field is emptied so that no old level stays.
    if (txtLevel)
        txtLevel->setText(model->cTrainingVO() ? std::to_string(model->cTrainingVO()->rewardsLevel) : "");
}

// The role's animation -------------------------------------------------------------------------

void HeroTrainingWindow::loadRole() {
    rt::Ref<MainModel> main = mainModel.lock();
    const rt::Ref<CUnitVo>& unit = main ? main->roleCUnitVO() : nullptr;
    if (!unit || unit->resource.empty() || !ldRole)
        return;
    // Noted before the request, so that a callback made during the call already finds the id that
    // it is compared with.
    m_awaitedClip = unit->resource;
    orvane::BmpPlayer::Instance().createMCByUrl(
        unit->resource, orvane::BmpPlayer::ClipCallback::of(this, &HeroTrainingWindow::onRoleClip),
        orvane::BmpPlayer::FailCallback::of(this, &HeroTrainingWindow::onRoleClipFailed));
}

void HeroTrainingWindow::onRoleClip(const rt::Ref<orvane::BmpMC>& clip) {
    // A clip that comes after the window closed, or for another role, goes back to the pool.
    if (disposed() || !isViewInited() || !ldRole || m_awaitedClip.empty() || clip->gcId() != m_awaitedClip) {
        clip->returnToPlayer();
        return;
    }
    // From here on nothing is awaited, so a second delivery of the same clip goes back to the pool
    // instead of replacing the one shown.
    m_awaitedClip.clear();
    // The clip shown before has to be returned while the member still points to it.
    clearRole();
    m_mcRole = clip;
    m_mcRole->setX(0);
    m_mcRole->setY(0);
    ldRole->addChild(m_mcRole);
    m_mcRole->gotoAndPlay(rt::Value(IDLE_LABEL));
}

// Forgets the awaited id, so no clip is accepted until the next load; a clip already on show
// stays.
void HeroTrainingWindow::onRoleClipFailed() {
    m_awaitedClip.clear();
}

void HeroTrainingWindow::clearRole() {
    if (!m_mcRole)
        return;
    // Taken off the display first, so that the pool does not get back a clip that still hangs in
    // this window.
    if (m_mcRole->parent())
        m_mcRole->parent()->removeChild(*m_mcRole);
    m_mcRole->returnToPlayer();
    m_mcRole = nullptr;
}

// Count-down -----------------------------------------------------------------------------------

void HeroTrainingWindow::startCountDown() {
    // Ends the timer of an earlier start, or two timers would both shorten the same wait.
    stopCountDown();
    rt::Ref<MainModel> main = mainModel.lock();
    const rt::Ref<RoleVO>& role = main ? main->currentRoleVO() : nullptr;
    // The server's clock is read here once; the ticks then count down from this value by
    // themselves. Without a role the wait is 0 and no timer is made.
    m_countDownTime = role ? waitLeft(role->heroTrainingTime, ServerDateTime::getServerTime().millis) : 0;
    showCountDown();
    if (m_countDownTime <= 0)
        return;
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &HeroTrainingWindow::onCountDownTick);
    m_gtimer = orvane::GTimerManager::Instance().createTimer(TICK_MS, 0, true, std::move(listeners));
}

// Each tick takes off a fixed step, whatever time really passed. A wait of 2500 ms goes to 1500,
// 500 and then -500, which is set to 0, so the third tick stops the timer and shows "0".
void HeroTrainingWindow::onCountDownTick() {
    m_countDownTime -= TICK_MS;
    if (m_countDownTime <= 0) {
        m_countDownTime = 0;
        stopCountDown();
    }
    showCountDown();
}

void HeroTrainingWindow::showCountDown() {
    if (txtCountDown)
        txtCountDown->setText(countDownText(m_countDownTime));
}

void HeroTrainingWindow::stopCountDown() {
    if (!m_gtimer)
        return;
    // The member is emptied before the timer is disposed, so counting() is already false and a
    // nested call returns early. The local reference keeps the timer alive through its own
    // disposal, which matters when the last tick is what stops it.
    rt::Ref<orvane::GTimer> timer = std::move(m_gtimer);
    timer->dispose();
}

// Start ----------------------------------------------------------------------------------------

void HeroTrainingWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (bnStart && ClickTarget::within(event, bnStart.get()))
        if (rt::Ref<HeroTrainingModel> model = trainingModel.lock())
            model->requestHeroTrainingStart();
}

void HeroTrainingWindow::releaseView() {
    if (m_bListening)
        if (rt::Ref<HeroTrainingModel> model = trainingModel.lock())
            model->removeEventListener(HeroTrainingModel::OPPONENTS_GETED,
                                       rt::listener(this, &HeroTrainingWindow::onOpponentsGeted));
    m_bListening = false;
    stopCountDown();
    // With no id awaited, a clip that is still loading is sent back when it arrives.
    m_awaitedClip.clear();
    clearRole();
    if (listOpponent)
        listOpponent->dispose();
    // The base comes last, since the steps above still use the view's fields.
    GWindow::releaseView();
}

} // namespace game
