/*
 * Holds what the kinds of battle share: neutral answers for the view's questions, empty steps for
 * a kind to override, and the handling of two sides, a loop timer and a camera. The sides are not
 * stored here; the helpers ask botsSide() and userSide() each time, so they work on whatever the
 * concrete control has made. A fight needs linkSides() and makeLoopTimer() before startSides(),
 * while pauseSides() and releaseSides() also cope with sides or a timer that were never made.
 */
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"

#include "game/common/utils/GCamera.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/mvc/Declare.h"
#include "runtime/display/Sprite.h"

namespace game {

void BaseBattleControl::declare(rt::Describer<BaseBattleControl>& d) {
    orvane::inject(d, "battleView", &BaseBattleControl::battleView);
}

BaseBattleControl::BaseBattleControl() = default;
BaseBattleControl::~BaseBattleControl() = default;

void BaseBattleControl::created() {
    MVCObject::created();
    // Only the exact class is refused; a derived control has its own class info and passes.
    if (&classInfo() == &rt::classInfo<BaseBattleControl>())
        throw orvane::Error(ABSTRACT_CLASS);
}

double BaseBattleControl::battleGiftOdds() const {
    return 0;
}

int BaseBattleControl::battleGiftRule() const {
    return 0;
}

std::string BaseBattleControl::bgm() const {
    return {};
}

void BaseBattleControl::init() {}

void BaseBattleControl::forceEndGame() {}

void BaseBattleControl::revive() {}

void BaseBattleControl::readyBattle() {}

void BaseBattleControl::startBattle() {}

bool BaseBattleControl::checkInBattleArea(double x) const {
    // Both ends are exclusive: 0 and 1536 lie outside, 1 and 1535 inside.
    return x > BATTLE_LEFT && x < BATTLE_RIGHT;
}

bool BaseBattleControl::canMoveTo(double x) const {
    return checkInBattleArea(x);
}

int BaseBattleControl::getBattleLeft() const {
    return BATTLE_LEFT;
}

int BaseBattleControl::getBattleRight() const {
    return BATTLE_RIGHT;
}

void BaseBattleControl::beginReadyGo() {
    if (rt::Ref<BattleView> view = battleView.lock())
        view->playReadyGo();
}

void BaseBattleControl::shakeScreen(int milliseconds) {
    rt::Ref<BattleView> view = battleView.lock();
    if (view && view->battleField())
        view->battleField()->startShake(milliseconds);
}

void BaseBattleControl::plotOver() {}

void BaseBattleControl::mainLoop() {}

// The sides and the loop ---------------------------------------------------------------------

BaseCamp* BaseBattleControl::botsSide() const {
    return nullptr;
}

BaseCamp* BaseBattleControl::userSide() const {
    return nullptr;
}

// Both sides must exist by now, since the pointers are used unchecked.
void BaseBattleControl::linkSides() {
    botsSide()->setTargetCamp(userSide());
    userSide()->setTargetCamp(botsSide());
}

void BaseBattleControl::makeLoopTimer(int periodMs) {
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &BaseBattleControl::mainLoop);
    // The timer is only created here; mainLoop gets no tick until startSides() starts it.
    m_timerLoop = orvane::GTimerManager::Instance().createTimer(periodMs, 0, false, std::move(listeners));
}

void BaseBattleControl::startSides() {
    m_timerLoop->start();
    botsSide()->startBattle();
    userSide()->startBattle();
}

void BaseBattleControl::pauseSides() {
    if (m_timerLoop)
        m_timerLoop->stop();
    if (BaseCamp* bots = botsSide())
        bots->setAllAIPaused(true);
    if (BaseCamp* user = userSide())
        user->setAllAIPaused(true);
}

void BaseBattleControl::releaseSides() {
    if (BaseCamp* bots = botsSide())
        bots->dispose();
    if (BaseCamp* user = userSide())
        user->dispose();
    if (m_timerLoop)
        m_timerLoop->dispose();
    // Clearing the references keeps a second release from disposing the timer or camera twice. The
    // sides belong to the concrete control, which has to forget them itself.
    m_timerLoop = nullptr;
    if (m_cameraMap)
        m_cameraMap->dispose();
    m_cameraMap = nullptr;
    m_watchPoint = nullptr;
}

void BaseBattleControl::watchBeforeFight(double x) {
    // The camera follows a display object, so a bare sprite stands in for the role. m_cameraMap
    // must already be made.
    m_watchPoint = rt::make<rt::Sprite>();
    m_watchPoint->setX(x);
    m_watchPoint->setY(WATCH_Y);
    m_cameraMap->setTarget(m_watchPoint);
    m_cameraMap->start();
}

void BaseBattleControl::dispose() {
    battleView = nullptr;
    MVCObject::dispose();
}

} // namespace game
