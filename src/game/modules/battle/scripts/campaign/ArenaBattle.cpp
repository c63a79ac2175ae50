/*
 * Sets up a challenge in which both sides, the player's included, are arena camps run from lists
 * of records. The camps are created first, then their roles, and later calls for beasts go to
 * both. The result is sent off as a command, and gifts and revival are switched off by overrides.
 */
#include "game/modules/battle/scripts/campaign/ArenaBattle.h"

#include "game/modules/arena/commands/ArenaCommands.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/ArenaUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/Declare.h"

namespace game {

void ArenaBattle::declare(rt::Describer<ArenaBattle>& d) {
    orvane::inject(d, "arenaModel", &ArenaBattle::arenaModel);
    orvane::inject(d, "mainModel", &ArenaBattle::mainModel);
}

ArenaBattle::ArenaBattle() {
    setType(BattleType::CHALLENGE);
}

double ArenaBattle::battleGiftOdds() const {
    return 0;
}

int ArenaBattle::battleGiftRule() const {
    return 0;
}

int ArenaBattle::getDropRuleTimes() const {
    return 0;
}

// Deliberately empty: a lost challenge stays lost.
void ArenaBattle::revive() {}

bool ArenaBattle::canMoveTo(double x) const {
    return checkInBattleArea(x);
}

int ArenaBattle::_loopPeriod() const {
    return ARENA_LOOP_MS;
}

std::vector<rt::Ref<UnitVO>> ArenaBattle::_opponentRecords() const {
    rt::Ref<ArenaModel> model = arenaModel.lock();
    return model ? model->unitsChallenged() : std::vector<rt::Ref<UnitVO>>();
}

// The role goes in first and the beasts follow, so the list is led by the role. Without a current
// role it stays empty, even if there are beasts.
std::vector<rt::Ref<UnitVO>> ArenaBattle::playerRecords() const {
    std::vector<rt::Ref<UnitVO>> records;
    rt::Ref<MainModel> main = mainModel.lock();
    if (!main || !main->currentRoleVO())
        return records;
    records.push_back(main->currentRoleVO());
    for (const rt::Ref<UnitVO>& beast : main->getBeastsInBattle())
        records.push_back(beast);
    return records;
}

void ArenaBattle::_createCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    // The flag puts the opponents on the right and the player's side on the left; the camp type
    // tells the two apart, as their class is the same.
    m_campBots = rt::make<ArenaTargetCamp>(view, _opponentRecords(), true, UnitCamp::AI);
    m_campUser = rt::make<ArenaTargetCamp>(view, playerRecords(), false, UnitCamp::USER);
}

// Gives null until _createCamps() has run, which is why the callers test it.
ArenaTargetCamp* ArenaBattle::playerCamp() const {
    return dynamic_cast<ArenaTargetCamp*>(m_campUser.get());
}

void ArenaBattle::_createRoles() {
    // Both sides receive the same middle x, and each works out its own place from it.
    if (ArenaTargetCamp* mine = playerCamp())
        mine->createPrimaryUnit(m_nMiddleX);
    if (m_campBots)
        m_campBots->createPrimaryUnit(m_nMiddleX);
}

Unit* ArenaBattle::_playerRole() const {
    ArenaTargetCamp* mine = playerCamp();
    return mine ? mine->mainRole() : nullptr;
}

void ArenaBattle::_callUnits() {
    if (m_campBots)
        m_campBots->tryCallUnit();
    if (ArenaTargetCamp* mine = playerCamp())
        mine->tryCallUnit();
}

void ArenaBattle::_reportResult(bool won) {
    sendCommand<ArenaBattleOverCommand>(won);
}

} // namespace game
