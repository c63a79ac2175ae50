#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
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
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

void RookieGuideBattle::declare(rt::Describer<RookieGuideBattle>& d) {
    orvane::inject(d, "rookieModel", &RookieGuideBattle::rookieModel);
    orvane::inject(d, "overWin", &RookieGuideBattle::overWin);
}

RookieGuideBattle::RookieGuideBattle() {
    setType(BattleType::ROOKIE);
}

void RookieGuideBattle::init() {
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock())
        window->registerKUI(RookieBattleOverWindow::LAYOUT);
    buildFlyItem();
    loadStageCfg(STAGE_URL);
}

rt::Ref<RookieBotsCamp> RookieGuideBattle::botsCamp() const {
    return rt::Ref<RookieBotsCamp>(static_cast<RookieBotsCamp*>(m_campBots.get()));
}

rt::Ref<RookieUserCamp> RookieGuideBattle::userCamp() const {
    return rt::Ref<RookieUserCamp>(static_cast<RookieUserCamp*>(m_campUser.get()));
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

// A map that cannot be loaded the view tells the player of itself and then leaves the battle,
// which for this kind reopens nothing: the way on to the hub is the control's.
void RookieGuideBattle::loadStageMap(const BattleStageVO& stage) {
    battleView->battleField()->addEventListener(rt::IOErrorEvent::IO_ERROR,
                                                rt::listener(this, &RookieGuideBattle::onMapFailed));
    StagedBattleControl::loadStageMap(stage);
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

int RookieGuideBattle::unreadableText() const {
    return LANG_STAGE_UNREADABLE;
}

// A tutorial that cannot be fought must not hold the player: once told, the player goes on to the
// hub. The key point stays open, so that the next entry offers the tutorial again.
void RookieGuideBattle::onUnreadableClosed(orvane::MsgBoxEvent& event) {
    openHub();
    StagedBattleControl::onUnreadableClosed(event);
}

// Ready and start ------------------------------------------------------------------------------

void RookieGuideBattle::createCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    m_campBots = rt::make<RookieBotsCamp>(view);
    m_campUser = rt::make<RookieUserCamp>(view);
}

std::vector<rt::Ref<CampaignUnitVO>> RookieGuideBattle::firstWaveUnits() const {
    return m_vtEnemies;
}

// The tutorial's one wave is fought on the field's first stretch.
int RookieGuideBattle::currentWave() const {
    return PLOT_WAVE;
}

int RookieGuideBattle::plotStageId() const {
    return PLOT_ID;
}

void RookieGuideBattle::readGO() {
    StagedBattleControl::readGO();
    activeGuide(GUIDE_DIR_HANDLE);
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
    passStepsAlreadyDone();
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

// The player may call the beast, and have it cast its skill, before the steps that ask for them
// come (the second skill's step leads on to the call whatever happened before it). Such a step
// could never end: the portrait of a beast in the field takes no press, and the skill is counted
// once. Held current, it would keep every touch from the attack and the stick, so it passes at
// once, wherever the role stands.
void RookieGuideBattle::passStepsAlreadyDone() {
    if (rookieModel->isCurrentGuide(RookieUserCamp::CALL_GUIDE_STEP) && m_campUser->reinforcement())
        submitGuide(RookieUserCamp::CALL_GUIDE_STEP);
    else if (rookieModel->isCurrentGuide(GUIDE_REINFORCEMENT_SKILL) && m_bReinforcemntSkillGuided)
        submitGuide(GUIDE_REINFORCEMENT_SKILL);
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
        botsCamp()->createUnitsLeft();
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
    playPlotsThen(CampaignModel::PHASE_AFTER, Continuation::of(this, &RookieGuideBattle::gameOver));
}

void RookieGuideBattle::gameOver() {
    stopFight();
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock())
        window->show(false);
}

void RookieGuideBattle::forceEndGame() {}

void RookieGuideBattle::revive() {}

// Plots ----------------------------------------------------------------------------------------

// The tutorial's lines are read, never skipped, whatever a battle before it set.
bool RookieGuideBattle::plotAutoSkip() const {
    return false;
}

// Guide steps ----------------------------------------------------------------------------------

void RookieGuideBattle::activeGuide(const char* name) {
    sendCommand<ActiveGuideCommand>(rt::Value(name));
}

void RookieGuideBattle::submitGuide(const char* name) {
    sendCommand<SubmitGuideCommand>(rt::Value(name));
}

// Release --------------------------------------------------------------------------------------

void RookieGuideBattle::dispose() {
    stopListeningToField();
    removeFlyItem();
    // The victory window may be the one whose touch ends the battle: hiding releases it without
    // pulling it from under its own handler.
    if (rt::Ref<RookieBattleOverWindow> window = overWin.lock(); window && window->isShow())
        window->hide();
    m_vtEnemies.clear();
    StagedBattleControl::dispose();
}

} // namespace game
