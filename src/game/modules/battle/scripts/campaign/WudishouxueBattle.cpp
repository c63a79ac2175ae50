/*
 * Steers a cave run as a loop over waves, with m_nState deciding what may happen next. A won wave
 * goes from mainLoop() through gameOver() to nextLevel(), whose clip ends its first part in
 * doLoadNextLevel(); once the new stage is ready, readyNextWave() plays the second part, whose end
 * starts the fight through hideSwithNextWave(). The enemy camp and the clip are made once and
 * reused, so the existence of m_campBots tells the first wave from later ones. The level field
 * must be raised before loading, since the stage file and the gift rule are both chosen by it.
 */
#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"

#include <algorithm>

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/assets/vo/LoadingVO.h"
#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

/// The transition clip stands just in front of the role.
constexpr int CLIP_IN_FRONT = 1;

} // namespace

// The model is injected and held weakly, so each use locks it and copes with null.
void WudishouxueBattle::declare(rt::Describer<WudishouxueBattle>& d) {
    orvane::inject(d, "wudiModel", &WudishouxueBattle::wudiModel);
}

WudishouxueBattle::WudishouxueBattle() {
    setType(BattleType::WUDISHOUXUE);
}

WudishouxueBattle::~WudishouxueBattle() = default;

// ---- what the level gives ----

int WudishouxueBattle::levelCid() const {
    // Zero stands for a missing model, level or config row, and loadWave() refuses to load on it.
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    return model && model->levelForFighting() && model->levelForFighting()->cdata
               ? model->levelForFighting()->cdata->id
               : 0;
}

std::string WudishouxueBattle::bgm() const {
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    return model && model->levelForFighting() && model->levelForFighting()->cdata
               ? model->levelForFighting()->cdata->bgm
               : std::string();
}

double WudishouxueBattle::battleGiftOdds() const {
    return 1;
}

int WudishouxueBattle::battleGiftRule() const {
    rt::Ref<WudishouxueModel> model = wudiModel.lock();
    if (!model || !model->levelForFighting() || !model->levelForFighting()->cdata)
        return 0;
    // The list holds one rule per wave, counted from zero: wave 1 reads entry 0 and wave 10 reads
    // entry 9. The max() keeps a level below 1 from wrapping round in the unsigned index, and a
    // list too short for the wave gives rule 0.
    const rt::ValueArray* rules = model->levelForFighting()->cdata->giftRuls.asArray();
    const std::size_t index = static_cast<std::size_t>(std::max(1, level) - 1);
    return rules && index < rules->dense.size() ? rules->dense[index].toInt() : 0;
}

// This and the two getters below name BaseBattleControl outright, so an override in a class
// between the two would be bypassed.
bool WudishouxueBattle::checkInBattleArea(double x) const {
    return BaseBattleControl::checkInBattleArea(x);
}

int WudishouxueBattle::getBattleLeft() const {
    return BaseBattleControl::getBattleLeft();
}

int WudishouxueBattle::getBattleRight() const {
    return BaseBattleControl::getBattleRight();
}

// ---- loading a wave ----

std::string WudishouxueBattle::waveUrl(int levelCid, int wave) {
    return BattleStageVO::caveStageUrl(levelCid, wave);
}

int WudishouxueBattle::unreadableText() const {
    return LANG_WAVE_UNREADABLE;
}

void WudishouxueBattle::init() {
    // The level is reset before loadWave(), which builds the first stage's address from it.
    level = 1;
    listenToMidWindow(true);
    loadWave();
    makeSwitchClip();
}

// The mid-run window says when the player goes on.
void WudishouxueBattle::listenToMidWindow(bool listen) {
    // The window is a shared view that can outlive this battle, so dispose() has to take the
    // listener off again. Adding and removing must name the same object and method to match.
    rt::Ref<WudishouxueMidRewardsWindow> window = mvcCharge().fetchView<WudishouxueMidRewardsWindow>();
    if (listen)
        window->addEventListener(WudishouxueMidRewardsWindow::CONTINUE_NEXT_LEVEL,
                                 rt::listener(this, &WudishouxueBattle::onMidWindowGoesOn));
    else
        window->removeEventListener(WudishouxueMidRewardsWindow::CONTINUE_NEXT_LEVEL,
                                    rt::listener(this, &WudishouxueBattle::onMidWindowGoesOn));
}

void WudishouxueBattle::onMidWindowGoesOn(rt::Event&) {
    continueNextLevel();
}

void WudishouxueBattle::loadWave() {
    const int cid = levelCid();
    if (cid <= 0) {
        leaveUnreadable("no cave level is chosen");
        return;
    }
    loadStageCfg(waveUrl(cid, level));
}

void WudishouxueBattle::takeStageUnits(const std::vector<rt::Ref<CampaignUnitVO>>& units) {
    // Kept until the wave is readied: the first wave hands them out through firstWaveUnits(),
    // later ones through readyNextWave().
    m_vtEnimies = units;
}

std::vector<rt::Ref<CampaignUnitVO>> WudishouxueBattle::firstWaveUnits() const {
    return m_vtEnimies;
}

// Each wave is fought where the field starts; there are no plots.
int WudishouxueBattle::currentWave() const {
    return 0;
}

int WudishouxueBattle::plotStageId() const {
    return 0;
}

void WudishouxueBattle::makeSwitchClip() {
    try {
        // Without the clip the member stays null, and nextLevel() then loads the next wave at
        // once.
        m_mcEffectNextWave = orvane::BmpPlayer::Instance().createMCBy(
            orvane::BuiltInAnimations::document(orvane::BuiltInAnimations::BS_WUDI_WAVE_NEXT), false);
    } catch (const std::exception& error) {
        rt::log("WudishouxueBattle: no transition clip", error.what());
        return;
    }
    m_mcEffectNextWave->stop();
    m_mcEffectNextWave->setMouseEnabled(false);
    // These two labels drive the change of waves: the first part's end loads the next stage, the
    // second part's end starts its fight. Both handlers are bound to this object, so dispose()
    // removes them.
    m_mcEffectNextWave->addFrameAction(orvane::handler(this, &WudishouxueBattle::doLoadNextLevel),
                                       rt::Value(CLIP_FIRST_END));
    m_mcEffectNextWave->addFrameAction(orvane::handler(this, &WudishouxueBattle::hideSwithNextWave),
                                       rt::Value(CLIP_SECOND_END));
}

// ---- ready ----

void WudishouxueBattle::readyBattle() {
    // Runs for every wave. Leaving STATE_WAVE_OVER here also makes continueNextLevel() refuse
    // while the new wave is being prepared.
    m_nState = STATE_PREPARING;
    if (!m_campBots)
        readyFirstWave();
    else
        readyNextWave();
}

void WudishouxueBattle::readyFirstWave() {
    // A map 1600 wide gives 800; a missing field or a width of 0 falls back to DEFAULT_MID_X. The
    // value is set before initCamps() because roleStartX() hands it out, and later waves keep it
    // rather than measuring their own map.
    const int half = battleView && battleView->battleField() ? battleView->battleField()->mapWidth() / 2 : 0;
    m_nMidX = half == 0 ? DEFAULT_MID_X : half;
    initCamps();
    makeCaveCamera();
}

int WudishouxueBattle::roleStartX() const {
    return m_nMidX;
}

// On a screen wider than the map the field stays at its left edge.
void WudishouxueBattle::makeCaveCamera() {
    const int width = Platform::WIDTH();
    const int mapWidth = battleView && battleView->battleField() ? battleView->battleField()->mapWidth() : 0;
    // The left limit is how far the field may slide: a screen of 1136 on a map of 1536 gives -400,
    // and the matching span is 400. A screen of 1600 would give a positive difference, which min()
    // turns into 0, so nothing slides.
    const double left = std::min(0, width - mapWidth);
    m_rectContainerArea = GCamera::across(left, -left);
    m_rectFreeArea = GCamera::band(width / 2.0, WATCH_FREE_WIDTH);
    rt::Ref<rt::DisplayObject> field = battleView ? battleView->battleField() : nullptr;
    m_cameraMap = GCamera::acrossScreen(field, m_rectFreeArea, m_rectContainerArea);
    watchBeforeFight(m_nMidX);
}

void WudishouxueBattle::readyNextWave() {
    // The existing enemy camp is refilled instead of being made anew, so both camps and the role's
    // condition last through the run.
    m_campBots->createWaveUnits(m_vtEnimies);
    putUserUnitsBack();
    if (m_cameraMap)
        m_cameraMap->start();
    // Counterpart of the command in doLoadNextLevel(), which passed the cover; null passes none.
    sendCommand<ShowLoadingCommand>(nullptr);
    if (m_mcEffectNextWave && battleView) {
        // The clip was left stopped at the end of its first part. It is put on the new field and
        // jumps to its second part, at whose end the fight starts.
        battleView->addEffectMC(m_mcEffectNextWave);
        m_mcEffectNextWave->gotoAndPlay(rt::Value(CLIP_SECOND_START));
    }
}

// The new field starts empty: the role comes back, and its beast while it lives.
void WudishouxueBattle::putUserUnitsBack() {
    if (!battleView || !m_campUser)
        return;
    if (PrimaryUnit* role = m_campUser->primaryUnit())
        battleView->addUnit(rt::Ref<PrimaryUnit>(role));
    if (Reinforcement* beast = m_campUser->reinforcement(); beast && beast->state() != UnitState::DEAD)
        battleView->addUnit(rt::Ref<Reinforcement>(beast));
}

void WudishouxueBattle::beginReadyGo() {
    // Later waves skip the base's opening, because hideSwithNextWave() starts them when the clip
    // ends.
    if (level == 1)
        BaseBattleControl::beginReadyGo();
}

void WudishouxueBattle::startBattle() {
    QBubbleText::createSimple(Language::getDisplayText(LANG_WAVE, {rt::Value(level)}));
    startSides();
    if (m_cameraMap) {
        if (PrimaryUnit* role = PrimaryUnit::current())
            m_cameraMap->setTarget(rt::Ref<rt::DisplayObject>(role));
        m_cameraMap->start();
    }
    // Set last, so mainLoop() does not judge the sides before they have been started.
    m_nState = STATE_FIGHTING;
}

// ---- the fight ----

void WudishouxueBattle::mainLoop() {
    // The camps are used below without a null test, so the fighting state must not be set before
    // they exist.
    if (m_nState != STATE_FIGHTING)
        return;
    if (battleView)
        battleView->sortUnits();
    // The enemy side first: a tick in which both sides lose is a win.
    if (m_campBots->isFailed())
        gameOver(true);
    else if (m_campUser->isFailed())
        gameOver(false);
}

void WudishouxueBattle::stopWave(int state) {
    stopFight();
    // Written after stopFight(), so the state passed in is the one that stands. Any value but
    // STATE_FIGHTING keeps mainLoop() from deciding the wave again.
    m_nState = state;
    if (m_cameraMap)
        m_cameraMap->stop();
}

void WudishouxueBattle::gameOver(bool won) {
    stopWave(STATE_WAVE_OVER);
    if (!won) {
        failed();
        return;
    }
    // Winning wave 4 goes straight on to wave 5. Winning wave 5 only asks for the rewards and
    // rests in STATE_WAVE_OVER until continueNextLevel() is called. Winning wave 10 ends the run.
    if (level == _MID_LEVELS) {
        if (rt::Ref<WudishouxueModel> model = wudiModel.lock())
            model->requestWudishouxueMidRewards();
    } else if (level >= _MAX_LEVELS) {
        passAll();
    } else {
        nextLevel();
    }
}

void WudishouxueBattle::passAll() {
    stopWave(STATE_OVER);
    if (rt::Ref<WudishouxueModel> model = wudiModel.lock())
        model->finishAllBattle();
}

// A lost run is reported to nobody: the defeat window leaves or revives.
void WudishouxueBattle::failed() {
    // STATE_OVER replaces the STATE_WAVE_OVER that gameOver() set, so an answer from the mid-run
    // window cannot carry a lost run on.
    stopWave(STATE_OVER);
    sendCommand<BattleOverCommand>(false);
}

void WudishouxueBattle::continueNextLevel() {
    if (m_nState != STATE_WAVE_OVER || level >= _MAX_LEVELS)
        return;
    nextLevel();
}

// ---- between waves ----

void WudishouxueBattle::nextLevel() {
    // From here on the gift rule and the stage address are those of the new wave, while the old
    // field is still on show.
    ++level;
    m_vtEnimies.clear();
    // The cover's description is the same for each change of waves, so it is made once and kept
    // until dispose().
    if (!m_voSwitchLoading)
        m_voSwitchLoading = rt::make<LoadingVO>(0, 1, SWITCH_COVER_URL, std::string(),
                                                std::string(LoadingType::COVER_WAITING));
    // The stick stays off through the whole transition, so the player cannot walk the role away
    // from the middle; hideSwithNextWave() turns it on again.
    setStickActive(false);
    PrimaryUnit* role = m_campUser ? m_campUser->primaryUnit() : nullptr;
    if (role)
        role->setX(m_nMidX);
    if (!m_mcEffectNextWave || !battleView) {
        doLoadNextLevel({});
        return;
    }
    m_mcEffectNextWave->setX(m_nMidX);
    // The clip takes the role's own height plus one: a role at y 640 puts it at 641. Without a
    // role it uses ROLE_Y.
    m_mcEffectNextWave->setY((role ? role->y() : ROLE_Y) + CLIP_IN_FRONT);
    battleView->addEffectMC(m_mcEffectNextWave);
    m_mcEffectNextWave->gotoAndPlay(rt::Value(1));
}

void WudishouxueBattle::doLoadNextLevel(const orvane::Arguments&) {
    // The clip has to wait here. Left running, it would go on into its second part and could start
    // the fight before the stage has loaded.
    if (m_mcEffectNextWave)
        m_mcEffectNextWave->stop();
    sendCommand<ShowLoadingCommand>(rt::Value(m_voSwitchLoading));
    loadWave();
}

void WudishouxueBattle::hideSwithNextWave(const orvane::Arguments&) {
    // The stick comes back and the clip leaves the field before the fight starts.
    setStickActive(true);
    removeSwitchClip();
    startBattle();
}

void WudishouxueBattle::setStickActive(bool active) {
    if (battleView && battleView->directionHandle)
        battleView->directionHandle->setActive(active);
}

void WudishouxueBattle::removeSwitchClip() {
    if (m_mcEffectNextWave && battleView)
        battleView->removeEffectMC(*m_mcEffectNextWave);
}

// ---- leaving and reviving ----

void WudishouxueBattle::forceEndGame() {
    stopWave(STATE_OVER);
    sendCommand<ExitBattleCommand>();
}

// The camera stopped with the lost wave: it follows the role again.
void WudishouxueBattle::revive() {
    // Without both camps there is no fight to take up again.
    if (!m_campUser || !m_campBots)
        return;
    StagedBattleControl::revive();
    if (m_cameraMap)
        m_cameraMap->start();
}

void WudishouxueBattle::dispose() {
    // The frame actions go first because they point at this object, then the clip leaves the view,
    // and only then is it disposed.
    if (m_mcEffectNextWave) {
        m_mcEffectNextWave->removeFrameAction(orvane::handler(this, &WudishouxueBattle::doLoadNextLevel),
                                              rt::Value(CLIP_FIRST_END));
        m_mcEffectNextWave->removeFrameAction(orvane::handler(this, &WudishouxueBattle::hideSwithNextWave),
                                              rt::Value(CLIP_SECOND_END));
        removeSwitchClip();
        m_mcEffectNextWave->dispose();
        m_mcEffectNextWave = nullptr;
    }
    // listenToMidWindow() fetches the window, so the test avoids fetching one just to take a
    // listener off it.
    if (mvcCharge().hasView(rt::classInfo<WudishouxueMidRewardsWindow>()))
        listenToMidWindow(false);
    m_vtEnimies.clear();
    m_voSwitchLoading = nullptr;
    StagedBattleControl::dispose();
}

} // namespace game
