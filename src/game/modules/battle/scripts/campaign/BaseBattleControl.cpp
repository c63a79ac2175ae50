#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"

#include "game/modules/battle/views/BattleView.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/Error.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BaseBattleControl::declare(rt::Describer<BaseBattleControl>& d) {
    orvane::inject(d, "battleView", &BaseBattleControl::battleView);
}

void BaseBattleControl::created() {
    MVCObject::created();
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

void BaseBattleControl::dispose() {
    battleView = nullptr;
    MVCObject::dispose();
}

} // namespace game
