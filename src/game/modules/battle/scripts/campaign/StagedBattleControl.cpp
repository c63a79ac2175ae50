/*
 * Takes a staged battle from its stage file to its release. The file's enemies go to the kind
 * through takeStageUnits before the map is loaded; readyBattle then makes camps, loop timer and
 * camera, and beginReadyGo scrolls to the wave and plays its plots ahead of Ready-GO. While a plot
 * is shown, m_funPlotOver holds the step that plotOver will take next. The number from currentWave
 * steers the scroll, the camera's limits, the battle edges and the choice of plots, so a kind must
 * have it right before calling onLevelStart.
 */
#include "game/modules/battle/scripts/campaign/StagedBattleControl.h"

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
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
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"

namespace game {

void StagedBattleControl::declare(rt::Describer<StagedBattleControl>& d) {
    orvane::inject(d, "battleModel", &StagedBattleControl::battleModel);
    orvane::inject(d, "campaignModel", &StagedBattleControl::campaignModel);
    orvane::inject(d, "plotWin", &StagedBattleControl::plotWin);
}

StagedBattleControl::StagedBattleControl() = default;
StagedBattleControl::~StagedBattleControl() = default;

// Loading -------------------------------------------------------------------------------------

void StagedBattleControl::loadStageCfg(const std::string& url) {
    // Held in a member so that the loader outlives this call and dispose can release it.
    m_stageLoader = rt::make<BattleStageLoader>();
    m_stageLoader->load(url, BattleStageLoader::Loaded::of(this, &StagedBattleControl::onStageCfgLoaded),
                        BattleStageLoader::Failed::of(this, &StagedBattleControl::leaveUnreadable));
}

// Builds a unit from each entry; one that cannot be made is logged and skipped, so a bad row costs
// one enemy and not the stage.
void StagedBattleControl::onStageCfgLoaded(const rt::Ref<BattleStageVO>& stage) {
    std::vector<rt::Ref<CampaignUnitVO>> units;
    for (const rt::Ref<BattleStageUnitVO>& entry : stage->units) {
        rt::Ref<CampaignUnitVO> unit = battleModel->createCampaignUnitVO(rt::toPlain(rt::Value(entry)));
        // An enemy needs its wave-unit row and that row's unit row to be made at all.
        if (unit && unit->cwaveVO && battleModel->getCUnit(unit->cunitId))
            units.push_back(unit);
        else
            rt::log(classInfo().name() + ":", "the enemy of wave unit", entry->id,
                    "has no rows and is left out");
    }
    takeStageUnits(units);
    // Must stand before loadStageMap, which uses battleView without checking it.
    if (!battleView || !battleView->battleField()) {
        leaveUnreadable("the battle has no field");
        return;
    }
    loadStageMap(*stage);
}

// A map that cannot be loaded the view tells the player of itself.
void StagedBattleControl::loadStageMap(const BattleStageVO& stage) {
    battleView->loadMap(stage.mapUrl());
}

// The flag is never cleared, so a second failure brings neither a second message nor a second
// exit.
void StagedBattleControl::leaveUnreadable(const std::string& reason) {
    if (m_bLeaving)
        return;
    m_bLeaving = true;
    rt::log(classInfo().name() + ":", "the stage cannot be fought:", reason);
    sendCommand<ShowLoadingCommand>(nullptr);
    orvane::MsgBox::alert(Language::getDisplayText(unreadableText()),
                          Language::getDisplayText(LANG_IMPORTANT), {},
                          orvane::MsgBoxCallback::of(this, &StagedBattleControl::onUnreadableClosed));
}

void StagedBattleControl::onUnreadableClosed(orvane::MsgBoxEvent&) {
    sendCommand<ExitBattleCommand>();
}

// Ready and start ------------------------------------------------------------------------------

void StagedBattleControl::readyBattle() {
    m_nState = STATE_WAITING;
    initCamps();
    makeCamera();
}

// The order matters: botsSide and userSide return null until createCamps has run, and the last two
// calls use both camps unchecked. A kind that overrides createCamps must therefore fill both
// members.
void StagedBattleControl::initCamps() {
    createCamps();
    linkSides();
    makeLoopTimer(LOOP_MS);
    m_campBots->createWaveUnits(firstWaveUnits());
    m_campUser->createPrimaryUnit(roleStartX(), ROLE_Y);
}

void StagedBattleControl::createCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    m_campBots = rt::make<BotsCamp>(view);
    m_campUser = rt::make<UserCamp>(view);
}

int StagedBattleControl::roleStartX() const {
    return ROLE_X;
}

BaseCamp* StagedBattleControl::botsSide() const {
    return m_campBots.get();
}

BaseCamp* StagedBattleControl::userSide() const {
    return m_campUser.get();
}

// A container of zero width at 0 pins the field's x to 0, and the free area is a line at
// mid-screen. Both hold only until _resetCamreaArea puts the wave's limits in their place.
void StagedBattleControl::makeCamera() {
    const int width = Platform::WIDTH();
    m_rectContainerArea = GCamera::across(0, 0);
    m_rectFreeArea = GCamera::band(width / 2.0, 0);
    rt::Ref<rt::DisplayObject> field = battleView ? battleView->battleField() : nullptr;
    m_cameraMap = GCamera::acrossScreen(field, m_rectFreeArea, m_rectContainerArea);
}

void StagedBattleControl::beginReadyGo() {
    onLevelStart(Continuation::of(this, &StagedBattleControl::readGO));
}

void StagedBattleControl::readGO() {
    // Names the base's version on purpose: a plain call would reach the override above, which
    // leads back here.
    BaseBattleControl::beginReadyGo();
}

// Needs the camera from readyBattle. Its limits are set before it starts, and the state turns to
// fighting last, when both sides are already running.
void StagedBattleControl::startBattle() {
    startSides();
    _resetCamreaArea();
    if (PrimaryUnit* role = PrimaryUnit::current())
        m_cameraMap->setTarget(rt::Ref<rt::DisplayObject>(role));
    m_cameraMap->start();
    m_nState = STATE_FIGHTING;
}

// Waves ----------------------------------------------------------------------------------------

void StagedBattleControl::onLevelStart(Continuation continuation) {
    // An earlier scroll still running would write the field's x against the new one.
    killTween();
    if (rt::Ref<BattleView> view = battleView.lock()) {
        rt::TweenOptions options;
        options.onComplete = rt::Callback<void()>::of(this, &StagedBattleControl::onScrollTweenDone);
        m_tween = rt::Tween::to(view, WAVE_SCROLL_SECONDS,
                                {rt::TweenProperty::of(&BattleView::mapFieldX, &BattleView::setMapFieldX,
                                                       -double(STRETCH_WIDTH) * currentWave())},
                                std::move(options));
    }
    // The plots start together with the scroll, not after it. With no lines the continuation runs
    // at once, while the field is still moving.
    playPlotsThen(CampaignModel::PHASE_BEFORE, std::move(continuation));
}

void StagedBattleControl::onScrollTweenDone() {
    m_tween = nullptr;
    // The camera's limits change only now that the field has arrived at the new wave.
    _resetCamreaArea();
}

rt::Rectangle StagedBattleControl::fightingContainerArea(int wave, int screenWidth) {
    const double right = -double(STRETCH_WIDTH) * wave;
    // For wave 1 on a 1280 px screen, right is -2048 and left is 1280 - 3584 = -2304, so the field
    // can move 256 px. At 1920 px the second term is -1664, right of the start, so min picks -2048
    // and the range is zero.
    const double left = std::min(right, screenWidth - (BATTLE_AREA_WIDTH + double(STRETCH_WIDTH) * wave));
    return GCamera::across(left, right - left);
}

bool StagedBattleControl::checkInBattleArea(double x) const {
    return x > getBattleLeft() && x < getBattleRight();
}

// In field coordinates: wave 1 is fought between 2048 + 280 = 2328 and 2048 + 1536 = 3584.
int StagedBattleControl::getBattleLeft() const {
    return STRETCH_WIDTH * currentWave() + STICK_CLEARANCE;
}

int StagedBattleControl::getBattleRight() const {
    return STRETCH_WIDTH * currentWave() + BATTLE_AREA_WIDTH;
}

void StagedBattleControl::_resetCamreaArea() {
    if (!m_cameraMap)
        return;
    m_cameraMap->followSpeed = FIGHT_FOLLOW_SPEED;
    // Only x and width change, so the vertical extent that GCamera::band gave the rectangle stays.
    m_rectFreeArea.x = Platform::WIDTH() / 2.0;
    m_rectFreeArea.width = 0;
    m_cameraMap->resetFreeArea(m_rectFreeArea);
    m_rectContainerArea = fightingContainerArea(currentWave(), Platform::WIDTH());
    m_cameraMap->resetContainerArea(m_rectContainerArea);
}

// Plots ----------------------------------------------------------------------------------------

std::vector<rt::Ref<CPlotDialogVo>> StagedBattleControl::plotsOf(int wave, int phase) const {
    // Without the model there are no lines, which playPlotsThen takes as nothing to play.
    rt::Ref<CampaignModel> campaigns = campaignModel.lock();
    return campaigns ? campaigns->getPlots(plotStageId(), wave, phase)
                     : std::vector<rt::Ref<CPlotDialogVo>>{};
}

void StagedBattleControl::playPlotsThen(int phase, Continuation continuation) {
    std::vector<rt::Ref<CPlotDialogVo>> lines = plotsOf(currentWave(), phase);
    if (lines.empty()) {
        continuation();
        return;
    }
    // Stored before the window is shown, because showPlotWin calls plotOver at once when there is
    // no window. The state stays STATE_PLOT after the last line; the continuation has to lead to
    // the next state, as Ready-GO does through startBattle.
    m_funPlotOver = std::move(continuation);
    m_nState = STATE_PLOT;
    showPlotWin(lines);
}

// By default the lines pass by themselves when the player's camp fights automatically; without a
// camp they wait.
bool StagedBattleControl::plotAutoSkip() const {
    return m_campUser && m_campUser->autoFighting();
}

void StagedBattleControl::showPlotWin(const std::vector<rt::Ref<CPlotDialogVo>>& lines) {
    rt::Ref<BattlePlotDialogWindow> window = plotWin.lock();
    if (!window) {
        plotOver();
        return;
    }
    window->autoSkip = plotAutoSkip();
    window->showLines(lines);
    // Keeps the battle's own controls from taking touches under the plot; plotOver gives them
    // back.
    if (battleView)
        battleView->setMouseChildren(false);
}

void StagedBattleControl::plotOver() {
    if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isShow())
        window->hide();
    // Copied and cleared before the call, since the continuation may play another plot and store
    // its own next step. Clearing afterwards would wipe that one out. A repeated call finds
    // nothing to continue.
    Continuation continuation = m_funPlotOver;
    m_funPlotOver = nullptr;
    if (continuation)
        continuation();
    if (battleView)
        battleView->setMouseChildren(true);
}

// Endings --------------------------------------------------------------------------------------

void StagedBattleControl::stopFight() {
    m_nState = STATE_OVER;
    pauseSides();
}

// Undoes stopFight: the role comes back first, then both sides' AI, the state and last the loop,
// so the first tick already sees a living role and a fighting state. Does nothing before the camps
// exist or after dispose.
void StagedBattleControl::revive() {
    if (!m_campUser || !m_campBots)
        return;
    m_campUser->revive();
    m_campBots->setAllAIPaused(false);
    m_campUser->setAllAIPaused(false);
    m_nState = STATE_FIGHTING;
    m_timerLoop->start();
}

// Release --------------------------------------------------------------------------------------

void StagedBattleControl::killTween() {
    if (m_tween) {
        m_tween->kill();
        m_tween = nullptr;
    }
}

void StagedBattleControl::dispose() {
    // Goes first so that the scroll cannot complete into a control that is being taken apart.
    killTween();
    if (m_stageLoader) {
        m_stageLoader->dispose();
        m_stageLoader = nullptr;
    }
    // An error from the window is only logged, so the camps and the base are still released. A
    // window whose view was never built is left alone.
    try {
        if (rt::Ref<BattlePlotDialogWindow> window = plotWin.lock(); window && window->isViewInited())
            window->dispose();
    } catch (const std::exception& error) {
        rt::log(classInfo().name() + ":", "the plot window could not be released:", error.what());
    }
    // Runs while the camps are still set, as botsSide and userSide read these members.
    releaseSides();
    m_campBots = nullptr;
    m_campUser = nullptr;
    // Drops a step still waiting, so a late plotOver continues nothing.
    m_funPlotOver = nullptr;
    BaseBattleControl::dispose();
}

} // namespace game
