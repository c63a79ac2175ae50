#include "game/modules/battle/scripts/campaign/CampaignBattle.h"

#include <cmath>

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/BattleStageLoader.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

/// The camera's view: the screen's width, and tall enough never to move vertically.
constexpr int CAMERA_HEIGHT_SCREENS = 100;
/// The rectangles of the camera: a free band through the whole height, a container that never
/// bounds vertically.
constexpr double FREE_TOP = -1000;
constexpr double FREE_HEIGHT = 99999;
constexpr double CONTAINER_TOP = 999999;

} // namespace

void CampaignBattle::declare(rt::Describer<CampaignBattle>& d) {
    orvane::inject(d, "battleModel", &CampaignBattle::battleModel);
    orvane::inject(d, "campaignModel", &CampaignBattle::campaignModel);
    orvane::inject(d, "plotWin", &CampaignBattle::plotWin);
}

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
    m_cstageVO = campaigns && campaigns->currentStage ? campaigns->currentStage->cdata : nullptr;
    loadStageCfg();
}

// Loading -------------------------------------------------------------------------------------

void CampaignBattle::loadStageCfg() {
    if (!m_cstageVO) {
        leaveUnreadable("no stage is chosen");
        return;
    }
    std::string url;
    try {
        url = BattleStageVO::campaignStageUrl(m_cstageVO->mapUrl);
    } catch (const std::exception& error) {
        leaveUnreadable(error.what());
        return;
    }
    m_stageLoader = rt::make<BattleStageLoader>();
    m_stageLoader->load(url, BattleStageLoader::Loaded::of(this, &CampaignBattle::onStageCfgLoaded),
                        BattleStageLoader::Failed::of(this, &CampaignBattle::leaveUnreadable));
}

void CampaignBattle::onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage) {
    std::vector<rt::Ref<CampaignUnitVO>> units;
    for (const rt::Ref<BattleStageUnitVO>& entry : stage->units) {
        rt::Ref<CampaignUnitVO> unit = battleModel->createCampaignUnitVO(rt::toPlain(rt::Value(entry)));
        // An enemy needs its wave-unit row and that row's unit row to be made at all.
        if (unit && unit->cwaveVO && battleModel->getCUnit(unit->cunitId))
            units.push_back(unit);
        else
            rt::log("CampaignBattle: the enemy of wave unit", entry->id, "has no rows and is left out");
    }
    takeStageUnits(units);
    if (!battleView || !battleView->battleField()) {
        leaveUnreadable("the battle has no field");
        return;
    }
    // A map that cannot be loaded the view tells the player of itself.
    battleView->loadMap(stage->mapUrl());
}

void CampaignBattle::takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) {
    m_objStageWaves.clear();
    m_nMaxLevel = 0;
    for (const rt::Ref<CampaignUnitVO>& unit : units) {
        const int wave = waveOf(unit->x);
        m_objStageWaves[wave].push_back(unit);
        m_nMaxLevel = std::max(m_nMaxLevel, wave);
    }
}

int CampaignBattle::waveOf(double x) {
    return static_cast<int>(std::trunc(x / STRETCH_WIDTH));
}

std::vector<rt::Ref<CampaignUnitVO>> CampaignBattle::waveUnits(int wave) const {
    auto found = m_objStageWaves.find(wave);
    return found == m_objStageWaves.end() ? std::vector<rt::Ref<CampaignUnitVO>>{} : found->second;
}

void CampaignBattle::leaveUnreadable(const std::string& reason) {
    if (m_bLeaving)
        return;
    m_bLeaving = true;
    rt::log("CampaignBattle: the stage cannot be fought:", reason);
    sendCommand<ShowLoadingCommand>(nullptr);
    orvane::MsgBox::alert(Language::getDisplayText(LANG_STAGE_UNREADABLE),
                          Language::getDisplayText(LANG_IMPORTANT), {},
                          orvane::MsgBoxCallback::of(this, &CampaignBattle::onUnreadableClosed));
}

void CampaignBattle::onUnreadableClosed(orvane::MsgBoxEvent&) {
    sendCommand<ExitBattleCommand>();
}

// Ready and start ------------------------------------------------------------------------------

void CampaignBattle::readyBattle() {
    m_nState = STATE_WAITING;
    level = 0;
    initCamps();
    makeCamera();
}

void CampaignBattle::initCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    m_campBots = rt::make<BotsCamp>(view);
    m_campUser = rt::make<UserCamp>(view);
    m_campBots->setTargetCamp(m_campUser.get());
    m_campUser->setTargetCamp(m_campBots.get());
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &CampaignBattle::mainLoop);
    m_timerLoop = orvane::GTimerManager::Instance().createTimer(LOOP_MS, 0, false, std::move(listeners));
    m_campBots->createWaveUnits(waveUnits(0));
    m_campUser->createPrimaryUnit(ROLE_X, ROLE_Y);
}

void CampaignBattle::makeCamera() {
    const int width = Platform::WIDTH();
    m_rectContainerArea = rt::Rectangle{0, CONTAINER_TOP, 0, -CONTAINER_TOP};
    m_rectFreeArea = rt::Rectangle{width / 2.0, FREE_TOP, 0, FREE_HEIGHT};
    rt::Ref<rt::DisplayObject> field = battleView ? battleView->battleField() : nullptr;
    m_cameraMap = rt::make<GCamera>(field, width, Platform::HEIGHT() * CAMERA_HEIGHT_SCREENS, m_rectFreeArea,
                                    m_rectContainerArea);
}

void CampaignBattle::beginReadyGo() {
    onLevelStart(Continuation::of(this, &CampaignBattle::openFight));
}

void CampaignBattle::openFight() {
    BaseBattleControl::beginReadyGo();
}

void CampaignBattle::startBattle() {
    m_timerLoop->start();
    m_campBots->startBattle();
    m_campUser->startBattle();
    _resetCamreaArea();
    if (PrimaryUnit* role = PrimaryUnit::current())
        m_cameraMap->setTarget(rt::Ref<rt::DisplayObject>(role));
    m_cameraMap->start();
    m_nState = STATE_FIGHTING;
}

// Waves ----------------------------------------------------------------------------------------

void CampaignBattle::onLevelStart(Continuation continuation) {
    killTween();
    if (rt::Ref<BattleView> view = battleView.lock()) {
        rt::TweenOptions options;
        options.onComplete = rt::Callback<void()>::of(this, &CampaignBattle::onScrollTweenDone);
        m_tween = rt::Tween::to(view, WAVE_SCROLL_SECONDS,
                                {rt::TweenProperty::of(&BattleView::mapFieldX, &BattleView::setMapFieldX,
                                                       -double(STRETCH_WIDTH) * level)},
                                std::move(options));
    }
    std::vector<rt::Ref<CPlotDialogVo>> lines =
        campaignModel->getPlots(m_cstageVO->id, level, CampaignModel::PHASE_BEFORE);
    if (lines.empty()) {
        continuation();
        return;
    }
    m_funPlotOver = continuation;
    m_nState = STATE_PLOT;
    showPlotWin(lines);
}

void CampaignBattle::onScrollTweenDone() {
    m_tween = nullptr;
    _resetCamreaArea();
}

rt::Rectangle CampaignBattle::fightingContainerArea(int wave, int screenWidth) {
    const double right = -double(STRETCH_WIDTH) * wave;
    const double left = std::min(right, screenWidth - (BATTLE_AREA_WIDTH + double(STRETCH_WIDTH) * wave));
    return rt::Rectangle{left, CONTAINER_TOP, right - left, -CONTAINER_TOP};
}

rt::Rectangle CampaignBattle::walkingContainerArea(int wave, int screenWidth) {
    const rt::Rectangle area = fightingContainerArea(wave, screenWidth);
    const double right = -double(STRETCH_WIDTH) * (wave - 1);
    return rt::Rectangle{area.x, CONTAINER_TOP, right - area.x, -CONTAINER_TOP};
}

void CampaignBattle::_resetCamreaArea() {
    if (!m_cameraMap)
        return;
    m_cameraMap->followSpeed = FIGHT_FOLLOW_SPEED;
    m_rectFreeArea.x = Platform::WIDTH() / 2.0;
    m_rectFreeArea.width = 0;
    m_cameraMap->resetFreeArea(m_rectFreeArea);
    m_rectContainerArea = fightingContainerArea(level, Platform::WIDTH());
    m_cameraMap->resetContainerArea(m_rectContainerArea);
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
        if (PrimaryUnit* role = PrimaryUnit::current(); role && role->x() >= double(STRETCH_WIDTH) * level) {
            m_nState = STATE_WAITING;
            battleView->showGO(false);
        }
        break;
    case STATE_WAITING:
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
    std::vector<rt::Ref<CPlotDialogVo>> lines =
        campaignModel->getPlots(m_cstageVO->id, level, CampaignModel::PHASE_AFTER);
    if (lines.empty()) {
        nextLevel();
        return;
    }
    m_funPlotOver = Continuation::of(this, &CampaignBattle::nextLevel);
    m_nState = STATE_PLOT;
    showPlotWin(lines);
}

void CampaignBattle::nextLevel() {
    if (level >= m_nMaxLevel) {
        gameOver(true);
        return;
    }
    battleView->showGO(true);
    if (!campaignModel->getPlots(m_cstageVO->id, level + 1, CampaignModel::PHASE_BEFORE).empty())
        showPlotWin({});
    m_campUser->autoMoveTo((level + 1) * STRETCH_WIDTH + WALK_INTO_STRETCH, WALK_SPEED);
    m_nState = STATE_WALKING;
    ++level;
    if (m_cameraMap) {
        m_cameraMap->followSpeed = WALK_FOLLOW_SPEED;
        m_rectFreeArea.x = WALK_FREE_X;
        m_rectFreeArea.width = WALK_FREE_WIDTH;
        m_cameraMap->resetFreeArea(m_rectFreeArea);
        m_rectContainerArea = walkingContainerArea(level, Platform::WIDTH());
        m_cameraMap->resetContainerArea(m_rectContainerArea);
    }
    m_campBots->createWaveUnits(waveUnits(level));
}

void CampaignBattle::startCurrentLevel() {
    m_nState = STATE_FIGHTING;
    m_campBots->startBattle();
    m_campUser->onLevelBegin();
}

// Plots ----------------------------------------------------------------------------------------

void CampaignBattle::showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines) {
    rt::Ref<BattlePlotDialogWindow> window = plotWin.lock();
    if (!window) {
        plotOver();
        return;
    }
    window->autoSkip = m_campUser && m_campUser->autoFighting();
    window->showLines(lines);
    if (battleView)
        battleView->setMouseChildren(false);
}

void CampaignBattle::plotOver() {
    if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isShow())
        window->hide();
    Continuation continuation = m_funPlotOver;
    m_funPlotOver = nullptr;
    if (continuation)
        continuation();
    if (battleView)
        battleView->setMouseChildren(true);
}

// Endings --------------------------------------------------------------------------------------

void CampaignBattle::stopFight() {
    m_nState = STATE_OVER;
    if (m_timerLoop)
        m_timerLoop->stop();
    if (m_campBots)
        m_campBots->setAllAIPaused(true);
    if (m_campUser)
        m_campUser->setAllAIPaused(true);
}

void CampaignBattle::gameOver(bool win) {
    stopFight();
    if (win)
        campaignModel->battleOver(true, battleView ? battleView->getDeadUserUnitCounts() : 0);
    else
        sendCommand<BattleOverCommand>(false);
}

void CampaignBattle::forceEndGame() {
    stopFight();
    if (m_cameraMap)
        m_cameraMap->stop();
    sendCommand<ExitBattleCommand>();
}

void CampaignBattle::revive() {
    if (!m_campUser || !m_campBots)
        return;
    m_campUser->revive();
    m_campBots->setAllAIPaused(false);
    m_campUser->setAllAIPaused(false);
    m_nState = STATE_FIGHTING;
    m_timerLoop->start();
}

// The battle area ------------------------------------------------------------------------------

bool CampaignBattle::checkInBattleArea(double x) const {
    return x > getBattleLeft() && x < getBattleRight();
}

bool CampaignBattle::canMoveTo(double x) const {
    return m_nState == STATE_FIGHTING ? checkInBattleArea(x) : x > 0;
}

int CampaignBattle::getBattleLeft() const {
    return STRETCH_WIDTH * level;
}

int CampaignBattle::getBattleRight() const {
    return STRETCH_WIDTH * level + BATTLE_AREA_WIDTH;
}

// Release --------------------------------------------------------------------------------------

void CampaignBattle::killTween() {
    if (m_tween) {
        m_tween->kill();
        m_tween = nullptr;
    }
}

void CampaignBattle::dispose() {
    killTween();
    if (m_stageLoader) {
        m_stageLoader->dispose();
        m_stageLoader = nullptr;
    }
    try {
        if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isViewInited())
            window->dispose();
    } catch (const std::exception& error) {
        rt::log("CampaignBattle: the plot window could not be released:", error.what());
    }
    if (m_campBots)
        m_campBots->dispose();
    if (m_campUser)
        m_campUser->dispose();
    m_campBots = nullptr;
    m_campUser = nullptr;
    if (m_timerLoop)
        m_timerLoop->dispose();
    m_timerLoop = nullptr;
    if (m_cameraMap)
        m_cameraMap->dispose();
    m_cameraMap = nullptr;
    m_funPlotOver = nullptr;
    m_objStageWaves.clear();
    BaseBattleControl::dispose();
}

} // namespace game
