#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/BattleStageLoader.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"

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

void RookieGuideBattle::declare(rt::Describer<RookieGuideBattle>& d) {
    orvane::inject(d, "rookieModel", &RookieGuideBattle::rookieModel);
    orvane::inject(d, "battleModel", &RookieGuideBattle::battleModel);
    orvane::inject(d, "campaignModel", &RookieGuideBattle::campaignModel);
    orvane::inject(d, "plotWin", &RookieGuideBattle::plotWin);
    orvane::inject(d, "overWin", &RookieGuideBattle::overWin);
}

RookieGuideBattle::RookieGuideBattle() {
    setType(BattleType::ROOKIE);
}

void RookieGuideBattle::init() {
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock())
        window->registerKUI(RookieBattleOverWindow::LAYOUT);
    buildFlyItem();
    loadStageCfg();
}

// Loading -------------------------------------------------------------------------------------

void RookieGuideBattle::buildFlyItem() {
    try {
        m_mcRookieAttackFlyEffect = orvane::BmpPlayer::Instance().createMCBy(
            orvane::BuiltInAnimations::document(orvane::BuiltInAnimations::BS_ROOKIE_FLY_ITEM), true,
            std::string(FLY_ITEM_ID));
        m_mcRookieAttackFlyEffect->setMouseEnabled(false);
    } catch (const std::exception& error) {
        // Without its pictures the tutorial goes on without the fly item.
        rt::log("RookieGuideBattle: no fly item:", error.what());
        m_mcRookieAttackFlyEffect = nullptr;
    }
}

void RookieGuideBattle::loadStageCfg() {
    m_stageLoader = rt::make<BattleStageLoader>();
    m_stageLoader->load(STAGE_URL, BattleStageLoader::Loaded::of(this, &RookieGuideBattle::onStageCfgLoaded),
                        BattleStageLoader::Failed::of(this, &RookieGuideBattle::leaveUnreadable));
}

void RookieGuideBattle::onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage) {
    std::vector<rt::Ref<CampaignUnitVO>> units;
    for (const rt::Ref<BattleStageUnitVO>& entry : stage->units) {
        rt::Ref<CampaignUnitVO> unit = battleModel->createCampaignUnitVO(rt::toPlain(rt::Value(entry)));
        // An enemy needs its wave-unit row and that row's unit row to be made at all.
        if (unit && unit->cwaveVO && battleModel->getCUnit(unit->cunitId))
            units.push_back(unit);
        else
            rt::log("RookieGuideBattle: the enemy of wave unit", entry->id, "has no rows and is left out");
    }
    takeStageUnits(units);
    if (!battleView || !battleView->battleField()) {
        leaveUnreadable("the battle has no field");
        return;
    }
    // A map that cannot be loaded the view tells the player of itself and then leaves the battle,
    // which for this kind reopens nothing: the way on to the hub is the control's.
    battleView->battleField()->addEventListener(rt::IOErrorEvent::IO_ERROR,
                                                rt::listener(this, &RookieGuideBattle::onMapFailed));
    battleView->loadMap(stage->mapUrl());
}

void RookieGuideBattle::onMapFailed(rt::Event&) {
    stopListeningToField();
    openHub();
}

void RookieGuideBattle::stopListeningToField() {
    if (battleView && battleView->battleField())
        battleView->battleField()->removeEventListener(rt::IOErrorEvent::IO_ERROR,
                                                       rt::listener(this, &RookieGuideBattle::onMapFailed));
}

void RookieGuideBattle::openHub() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<MainModule>()));
}

void RookieGuideBattle::takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) {
    m_vtEnemies = units;
}

// A tutorial that cannot be fought must not hold the player: once told, the player goes on to the
// hub. The key point stays open, so that the next entry offers the tutorial again.
void RookieGuideBattle::leaveUnreadable(const std::string& reason) {
    if (m_bLeaving)
        return;
    m_bLeaving = true;
    rt::log("RookieGuideBattle: the tutorial cannot be fought:", reason);
    sendCommand<ShowLoadingCommand>(nullptr);
    orvane::MsgBox::alert(Language::getDisplayText(LANG_STAGE_UNREADABLE),
                          Language::getDisplayText(LANG_IMPORTANT), {},
                          orvane::MsgBoxCallback::of(this, &RookieGuideBattle::onUnreadableClosed));
}

void RookieGuideBattle::onUnreadableClosed(orvane::MsgBoxEvent&) {
    openHub();
    sendCommand<ExitBattleCommand>();
}

// Ready and start ------------------------------------------------------------------------------

void RookieGuideBattle::readyBattle() {
    m_nState = STATE_WAITING;
    initCamps();
    makeCamera();
}

void RookieGuideBattle::initCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    m_campBots = rt::make<RookieBotsCamp>(view);
    m_campUser = rt::make<RookieUserCamp>(view);
    m_campBots->setTargetCamp(m_campUser.get());
    m_campUser->setTargetCamp(m_campBots.get());
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &RookieGuideBattle::mainLoop);
    m_timerLoop = orvane::GTimerManager::Instance().createTimer(LOOP_MS, 0, false, std::move(listeners));
    m_campBots->createWaveUnits(m_vtEnemies);
    m_campUser->createPrimaryUnit(ROLE_X, ROLE_Y);
}

void RookieGuideBattle::makeCamera() {
    const int width = Platform::WIDTH();
    m_rectContainerArea = rt::Rectangle{0, CONTAINER_TOP, 0, -CONTAINER_TOP};
    m_rectFreeArea = rt::Rectangle{width / 2.0, FREE_TOP, 0, FREE_HEIGHT};
    rt::Ref<rt::DisplayObject> field = battleView ? battleView->battleField() : nullptr;
    m_cameraMap = rt::make<GCamera>(field, width, Platform::HEIGHT() * CAMERA_HEIGHT_SCREENS, m_rectFreeArea,
                                    m_rectContainerArea);
}

void RookieGuideBattle::beginReadyGo() {
    onLevelStart(Continuation::of(this, &RookieGuideBattle::readGO));
}

void RookieGuideBattle::onLevelStart(Continuation continuation) {
    killTween();
    if (rt::Ref<BattleView> view = battleView.lock()) {
        rt::TweenOptions options;
        options.onComplete = rt::Callback<void()>::of(this, &RookieGuideBattle::onScrollTweenDone);
        m_tween =
            rt::Tween::to(view, SCROLL_SECONDS,
                          {rt::TweenProperty::of(&BattleView::mapFieldX, &BattleView::setMapFieldX, 0.0)},
                          std::move(options));
    }
    std::vector<rt::Ref<CPlotDialogVo>> lines =
        campaignModel ? campaignModel->getPlots(PLOT_ID, PLOT_WAVE, CampaignModel::PHASE_BEFORE)
                      : std::vector<rt::Ref<CPlotDialogVo>>{};
    if (lines.empty()) {
        continuation();
        return;
    }
    m_funPlotOver = continuation;
    m_nState = STATE_PLOT;
    showPlotWin(lines);
}

void RookieGuideBattle::onScrollTweenDone() {
    m_tween = nullptr;
    resetCameraArea();
}

void RookieGuideBattle::readGO() {
    BaseBattleControl::beginReadyGo();
    activeGuide(GUIDE_DIR_HANDLE);
}

void RookieGuideBattle::startBattle() {
    m_timerLoop->start();
    m_campBots->startBattle();
    m_campUser->startBattle();
    resetCameraArea();
    if (PrimaryUnit* role = PrimaryUnit::current())
        m_cameraMap->setTarget(rt::Ref<rt::DisplayObject>(role));
    m_cameraMap->start();
    m_nState = STATE_FIGHTING;
}

// The field is held to its first stretch's battle area.
void RookieGuideBattle::resetCameraArea() {
    if (!m_cameraMap)
        return;
    m_cameraMap->followSpeed = FOLLOW_SPEED;
    m_rectFreeArea.x = Platform::WIDTH() / 2.0;
    m_rectFreeArea.width = 0;
    m_cameraMap->resetFreeArea(m_rectFreeArea);
    m_rectContainerArea = CampaignBattle::fightingContainerArea(0, Platform::WIDTH());
    m_cameraMap->resetContainerArea(m_rectContainerArea);
}

// The loop ------------------------------------------------------------------------------------

void RookieGuideBattle::mainLoop() {
    if (battleView)
        battleView->sortUnits();
    if (m_nState != STATE_FIGHTING)
        return;
    if (m_campBots->isFailed()) {
        levelFinished();
        return;
    }
    bringBackFallenRole();
    checkRookieGuide();
}

// The tutorial has no defeat. Should the strengthened role fall all the same, it gets up again
// where it fell, with full HP, once its fall has ended, and the lesson goes on from the step it
// had reached: a player learning the controls expects to go on, not to start again.
void RookieGuideBattle::bringBackFallenRole() {
    PrimaryUnit* role = m_campUser->primaryUnit();
    if (!role || !m_campUser->isFailed() || role->parent())
        return;
    m_campUser->revive();
    m_campUser->setAllAIPaused(false);
}

void RookieGuideBattle::checkRookieGuide() {
    PrimaryUnit* role = PrimaryUnit::current();
    if (!role || role->x() < GUIDE_START_X)
        return;
    // The attack step is asked for again when another step took its place, but not when its tip
    // is missing altogether, which would stop the stick on every tick.
    if (!m_bAttackGuided && !rookieModel->isCurrentGuide(GUIDE_ATTACK) &&
        (!m_bAttackAsked || rookieModel->currentGuide())) {
        m_bAttackAsked = true;
        activeGuide(GUIDE_ATTACK);
        if (battleView && battleView->directionHandle)
            battleView->directionHandle->stopCtrl();
        return;
    }
    if (!m_bDirGuided) {
        m_bDirGuided = true;
        submitGuide(GUIDE_DIR_HANDLE);
        return;
    }
    if (role->state() == UnitState::ATTACK) {
        if (!m_bAttackGuided) {
            m_bAttackGuided = true;
            submitGuide(GUIDE_ATTACK);
            launchEnemyFlyItem();
        }
        return;
    }
    if (role->state() == UnitState::SKILL) {
        checkSkillSteps(*role);
        return;
    }
    Reinforcement* beast = m_campUser->reinforcement();
    if (!m_bReinforcemntSkillGuided && beast && beast->state() == UnitState::SKILL) {
        m_bReinforcemntSkillGuided = true;
        submitGuide(GUIDE_REINFORCEMENT_SKILL);
        m_campBots->createUnitsLeft();
    }
}

void RookieGuideBattle::checkSkillSteps(PrimaryUnit& role) {
    BaseAI* ai = role.ctrlAI();
    BaseSkill* casting = role.skillActiving();
    if (!ai || !casting)
        return;
    const std::vector<rt::Ref<BaseSkill>>& skills = ai->expressSkills();
    if (!skills.empty() && casting == skills[0].get()) {
        if (m_bSkill1Guided)
            return;
        m_bSkill1Guided = true;
        submitGuide(GUIDE_1ST_SKILL);
        // Before the attack its step stays asked for: asking for another would dispose its tip.
        // The attack then leads on past the first skill.
        if (m_bAttackGuided)
            activeStepAfterFirstSkill();
        startMovingOut();
    } else if (skills.size() > 1 && casting == skills[1].get() && !m_bSkill2Guided) {
        m_bSkill2Guided = true;
        submitGuide(GUIDE_2ND_SKILL);
    }
}

// After the first skill the second is asked for; when it has been cast already, its follower.
void RookieGuideBattle::activeStepAfterFirstSkill() {
    if (!m_bSkill2Guided)
        activeGuide(GUIDE_2ND_SKILL);
    else if (!m_campUser->reinforcement())
        activeGuide(RookieUserCamp::CALL_GUIDE_STEP);
}

// The fly item ---------------------------------------------------------------------------------

void RookieGuideBattle::launchEnemyFlyItem() {
    PrimaryUnit* role = PrimaryUnit::current();
    BaseMapField* field = battleView ? battleView->battleField() : nullptr;
    rt::Sprite* layer = field ? field->topEffectsLayer() : nullptr;
    // A first skill cast before the attack needs no item to answer; nor can one come without its
    // clip or a field to fly over.
    if (m_bSkill1Guided || !m_mcRookieAttackFlyEffect || !layer || !role) {
        removeFlyItem();
        askForFirstSkill();
        return;
    }
    setHandleActive(false);
    m_mcRookieAttackFlyEffect->setX(FLY_START_X);
    m_mcRookieAttackFlyEffect->setY(role->y() - FLY_ABOVE_ROLE);
    layer->addChild(m_mcRookieAttackFlyEffect);
    m_bFlyingIn = true;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &RookieGuideBattle::moveInFlyItem));
}

void RookieGuideBattle::moveInFlyItem() {
    PrimaryUnit* role = PrimaryUnit::current();
    if (!m_mcRookieAttackFlyEffect || !role) {
        stopMovingIn();
        askForFirstSkill();
        return;
    }
    m_mcRookieAttackFlyEffect->setX(m_mcRookieAttackFlyEffect->x() - FLY_IN_SPEED);
    if (m_mcRookieAttackFlyEffect->x() <= role->x() + FLY_STOP_BEFORE_ROLE) {
        stopMovingIn();
        askForFirstSkill();
    }
}

// The item has stopped before the role (or could not come): the stick works again and the first
// skill is asked for, unless it has been cast already, whose step would then never end.
void RookieGuideBattle::askForFirstSkill() {
    setHandleActive(true);
    if (!m_bSkill1Guided) {
        activeGuide(GUIDE_1ST_SKILL);
        return;
    }
    activeStepAfterFirstSkill();
    startMovingOut();
}

void RookieGuideBattle::stopMovingIn() {
    if (!m_bFlyingIn)
        return;
    m_bFlyingIn = false;
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &RookieGuideBattle::moveInFlyItem));
}

// A first skill cast while the item still comes ends its coming: it turns and leaves, and the stick
// that its coming had stopped works again.
void RookieGuideBattle::startMovingOut() {
    if (m_bFlyingIn) {
        stopMovingIn();
        setHandleActive(true);
    }
    if (m_bFlyingOut)
        return;
    if (!m_mcRookieAttackFlyEffect || !m_mcRookieAttackFlyEffect->parent()) {
        removeFlyItem();
        return;
    }
    m_bFlyingOut = true;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &RookieGuideBattle::moveOutFlyItem));
}

void RookieGuideBattle::moveOutFlyItem() {
    if (m_mcRookieAttackFlyEffect)
        m_mcRookieAttackFlyEffect->setX(m_mcRookieAttackFlyEffect->x() - FLY_OUT_SPEED);
    if (!m_mcRookieAttackFlyEffect || m_mcRookieAttackFlyEffect->x() <= 0)
        removeFlyItem();
}

void RookieGuideBattle::removeFlyItem() {
    stopMovingIn();
    if (m_bFlyingOut) {
        m_bFlyingOut = false;
        orvane::EnterFrame::Instance().remove(orvane::handler(this, &RookieGuideBattle::moveOutFlyItem));
    }
    if (!m_mcRookieAttackFlyEffect)
        return;
    if (m_mcRookieAttackFlyEffect->parent())
        m_mcRookieAttackFlyEffect->parent()->removeChild(*m_mcRookieAttackFlyEffect);
    m_mcRookieAttackFlyEffect->dispose();
    m_mcRookieAttackFlyEffect = nullptr;
}

void RookieGuideBattle::setHandleActive(bool active) {
    if (battleView && battleView->directionHandle)
        battleView->directionHandle->setActive(active);
}

// The end ---------------------------------------------------------------------------------------

void RookieGuideBattle::levelFinished() {
    m_campUser->onLevelEnd();
    std::vector<rt::Ref<CPlotDialogVo>> lines =
        campaignModel ? campaignModel->getPlots(PLOT_ID, PLOT_WAVE, CampaignModel::PHASE_AFTER)
                      : std::vector<rt::Ref<CPlotDialogVo>>{};
    if (lines.empty()) {
        gameOver();
        return;
    }
    m_funPlotOver = Continuation::of(this, &RookieGuideBattle::gameOver);
    m_nState = STATE_PLOT;
    showPlotWin(lines);
}

void RookieGuideBattle::gameOver() {
    m_nState = STATE_OVER;
    if (m_timerLoop)
        m_timerLoop->stop();
    if (m_campBots)
        m_campBots->setAllAIPaused(true);
    if (m_campUser)
        m_campUser->setAllAIPaused(true);
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock())
        window->show(false);
}

void RookieGuideBattle::forceEndGame() {}

void RookieGuideBattle::revive() {}

// Plots ----------------------------------------------------------------------------------------

void RookieGuideBattle::showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines) {
    rt::Ref<BattlePlotDialogWindow> window = plotWin.lock();
    if (!window) {
        plotOver();
        return;
    }
    // The tutorial's lines are read, never skipped, whatever a battle before it set.
    window->autoSkip = false;
    window->showLines(lines);
    if (battleView)
        battleView->setMouseChildren(false);
}

void RookieGuideBattle::plotOver() {
    if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isShow())
        window->hide();
    Continuation continuation = m_funPlotOver;
    m_funPlotOver = nullptr;
    if (continuation)
        continuation();
    if (battleView)
        battleView->setMouseChildren(true);
}

// Guide steps ----------------------------------------------------------------------------------

void RookieGuideBattle::activeGuide(const char* name) {
    sendCommand<ActiveGuideCommand>(rt::Value(name));
}

void RookieGuideBattle::submitGuide(const char* name) {
    sendCommand<SubmitGuideCommand>(rt::Value(name));
}

// Release --------------------------------------------------------------------------------------

void RookieGuideBattle::killTween() {
    if (m_tween) {
        m_tween->kill();
        m_tween = nullptr;
    }
}

void RookieGuideBattle::dispose() {
    killTween();
    if (m_stageLoader) {
        m_stageLoader->dispose();
        m_stageLoader = nullptr;
    }
    try {
        if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isViewInited())
            window->dispose();
    } catch (const std::exception& error) {
        rt::log("RookieGuideBattle: the plot window could not be released:", error.what());
    }
    stopListeningToField();
    removeFlyItem();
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
    // The victory window may be the one whose touch ends the battle: hiding releases it without
    // pulling it from under its own handler.
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock(); window && window->isShow())
        window->hide();
    m_funPlotOver = nullptr;
    m_vtEnemies.clear();
    BaseBattleControl::dispose();
}

} // namespace game
