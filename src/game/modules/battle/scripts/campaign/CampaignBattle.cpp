/*
 * Drives a campaign stage as a small state machine ticked by mainLoop(). Loading sorts the stage's
 * enemies into waves by their x, and readyBattle() starts at wave 0. A beaten wave leads through
 * its closing plots to nextLevel(), which either wins the stage or advances the level, sends the
 * role walking and makes the next enemies. The loop then goes from walking to waiting once the
 * role has crossed into the new stretch, and from waiting to the level start once the field has
 * scrolled there, after which startCurrentLevel() resumes the fighting.
 */
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"

#include <cmath>

#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/assistant/manager/GTimer.h"

namespace game {

CampaignBattle::CampaignBattle() {
    setType(BattleType::CAMPAIGN);
}

std::string CampaignBattle::bgm() const {
    return m_cstageVO ? m_cstageVO->bgm : std::string();
}

double CampaignBattle::battleGiftOdds() const {
    return m_cstageVO ? m_cstageVO->giftOdds : 0;
}

int CampaignBattle::battleGiftRule() const {
    return m_cstageVO ? m_cstageVO->giftRule : 0;
}

void CampaignBattle::init() {
    rt::Ref<CampaignModel> campaigns = campaignModel.lock();
    if (campaigns && !campaigns->startCampainBattleGuideData.empty() && battleView && battleView->bnExit)
        battleView->bnExit->setVisible(false);
    // Stays null when no stage is chosen: loadStageCfg() then leaves with the unreadable text, and
    // the music and gift getters fall back to empty and 0.
    m_cstageVO = campaigns && campaigns->currentStage ? campaigns->currentStage->cdata : nullptr;
    loadStageCfg();
}

// Loading -------------------------------------------------------------------------------------

int CampaignBattle::unreadableText() const {
    return LANG_STAGE_UNREADABLE;
}

void CampaignBattle::loadStageCfg() {
    if (!m_cstageVO) {
        leaveUnreadable("no stage is chosen");
        return;
    }
    std::string url;
    // An exception from building the address ends in the same way out as a missing stage, instead
    // of escaping into the view's call of init().
    try {
        url = BattleStageVO::campaignStageUrl(m_cstageVO->mapUrl);
    } catch (const std::exception& error) {
        leaveUnreadable(error.what());
        return;
    }
    StagedBattleControl::loadStageCfg(url);
}

void CampaignBattle::takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) {
    m_objStageWaves.clear();
    m_nMaxLevel = 0;
    for (const rt::Ref<CampaignUnitVO>& unit : units) {
        const int wave = waveOf(unit->x);
        m_objStageWaves[wave].push_back(unit);
        // This is the highest wave index, not a count: enemies at x 500 and 5000 give waves 0 and
        // 2 and a maximum of 2, with wave 1 left empty.
        m_nMaxLevel = std::max(m_nMaxLevel, wave);
    }
}

int CampaignBattle::waveOf(double x) {
    // An x of 2047 gives wave 0 and 2048 gives wave 1; a slightly negative x such as -100 still
    // falls into wave 0.
    return static_cast<int>(std::trunc(x / STRETCH_WIDTH));
}

std::vector<rt::Ref<CampaignUnitVO>> CampaignBattle::waveUnits(int wave) const {
    auto found = m_objStageWaves.find(wave);
    return found == m_objStageWaves.end() ? std::vector<rt::Ref<CampaignUnitVO>>{} : found->second;
}

// Ready and start ------------------------------------------------------------------------------

void CampaignBattle::readyBattle() {
    // Reset before the base gets ready, so that currentWave() already answers 0 during its work.
    level = 0;
    StagedBattleControl::readyBattle();
}

std::vector<rt::Ref<CampaignUnitVO>> CampaignBattle::firstWaveUnits() const {
    return waveUnits(0);
}

// Waves ----------------------------------------------------------------------------------------

int CampaignBattle::currentWave() const {
    return level;
}

int CampaignBattle::plotStageId() const {
    return m_cstageVO ? m_cstageVO->id : 0;
}

rt::Rectangle CampaignBattle::walkingContainerArea(int wave, int screenWidth) {
    const rt::Rectangle area = fightingContainerArea(wave, screenWidth);
    // Field positions are negative because the field scrolls left. For wave 2 the right edge is
    // -2048, the start of wave 1's stretch, and the width reaches from there back to the left edge
    // of wave 2's fighting area.
    const double right = -double(STRETCH_WIDTH) * (wave - 1);
    return rt::Rectangle{area.x, area.y, right - area.x, area.height};
}

void CampaignBattle::mainLoop() {
    if (battleView)
        battleView->sortUnits();
    switch (m_nState) {
    case STATE_FIGHTING:
        // The enemy side first: a tick in which both sides lose is a win.
        if (m_campBots->isFailed())
            _leveFinished();
        else if (m_campUser->isFailed())
            gameOver(false);
        break;
    case STATE_WALKING:
        // nextLevel() has already raised level, so this is the left edge of the stretch being
        // entered: 2048 for wave 1.
        if (PrimaryUnit* role = PrimaryUnit::current(); role && role->x() >= double(STRETCH_WIDTH) * level) {
            m_nState = STATE_WAITING;
            battleView->showGO(false);
        }
        break;
    case STATE_WAITING:
        // The role arrives before the camera does; the wave opens only when the stretch's left
        // edge has reached the left edge of the screen, with the field at -2048 for wave 1.
        if (battleView->mapFieldX() <= -double(STRETCH_WIDTH) * level)
            onLevelStart(Continuation::of(this, &CampaignBattle::startCurrentLevel));
        break;
    default: break;
    }
}

void CampaignBattle::_leveFinished() {
    m_campUser->onLevelEnd();
    // A role that fell with the last enemy of a wave before the last cannot walk on: the wave is
    // won, and the battle is lost until a revive brings the role back to walk on.
    if (level < m_nMaxLevel && m_campUser->isFailed()) {
        gameOver(false);
        return;
    }
    playPlotsThen(CampaignModel::PHASE_AFTER, Continuation::of(this, &CampaignBattle::nextLevel));
}

void CampaignBattle::nextLevel() {
    // With a maximum of 2, the waves 0, 1 and 2 are fought, and the win comes when wave 2 ends.
    if (level >= m_nMaxLevel) {
        gameOver(true);
        return;
    }
    battleView->showGO(true);
    if (!plotsOf(level + 1, CampaignModel::PHASE_BEFORE).empty())
        showPlotWin({});
    // Until the increment below, level is still the beaten wave, hence the + 1 here and in the
    // plot test. Leaving wave 0, the role heads for 2048 + WALK_INTO_STRETCH.
    m_campUser->autoMoveTo((level + 1) * STRETCH_WIDTH + WALK_INTO_STRETCH, WALK_SPEED);
    m_nState = STATE_WALKING;
    // Everything from here on reads level as the new wave: the container area, the enemies made
    // below and the position tests in mainLoop().
    ++level;
    if (m_cameraMap) {
        m_cameraMap->followSpeed = WALK_FOLLOW_SPEED;
        m_rectFreeArea.x = WALK_FREE_X;
        m_rectFreeArea.width = WALK_FREE_WIDTH;
        m_cameraMap->resetFreeArea(m_rectFreeArea);
        m_rectContainerArea = walkingContainerArea(level, Platform::WIDTH());
        m_cameraMap->resetContainerArea(m_rectContainerArea);
    }
    // The enemies are made while the role is still walking; their side is started only in
    // startCurrentLevel().
    m_campBots->createWaveUnits(waveUnits(level));
}

void CampaignBattle::startCurrentLevel() {
    // From here canMoveTo() confines units to the battle area again, and mainLoop() tests the
    // sides for defeat.
    m_nState = STATE_FIGHTING;
    m_campBots->startBattle();
    m_campUser->onLevelBegin();
}

// Endings --------------------------------------------------------------------------------------

void CampaignBattle::gameOver(bool win) {
    // The fight stops before either outcome is reported. A win goes to the model with the number
    // of the player's dead units, a defeat to the battle-over command.
    stopFight();
    if (win)
        campaignModel->battleOver(true, battleView ? battleView->getDeadUserUnitCounts() : 0);
    else
        sendCommand<BattleOverCommand>(false);
}

void CampaignBattle::forceEndGame() {
    stopFight();
    // The player may leave before readyBattle() has made a camera.
    if (m_cameraMap)
        m_cameraMap->stop();
    sendCommand<ExitBattleCommand>();
}

// The battle area ------------------------------------------------------------------------------

bool CampaignBattle::canMoveTo(double x) const {
    // Between waves the role has to leave the beaten wave's area, which the fighting limits would
    // forbid.
    return m_nState == STATE_FIGHTING ? checkInBattleArea(x) : x > 0;
}

// Release --------------------------------------------------------------------------------------

void CampaignBattle::dispose() {
    m_objStageWaves.clear();
    StagedBattleControl::dispose();
}

} // namespace game
