/*
 * Runs a training fight on the city map between the player's camp and the units that the training
 * model names as challenged. readyBattle finds the map's middle, from which the roles' places, the
 * battle edges and the camera's first view are derived, and then builds camps, timer and camera.
 * Once startBattle sets the state to fighting, each tick of mainLoop looks for a failed side. A
 * win is passed to the training model, while a loss shows a message and leaves the battle.
 */
#include "game/modules/battle/scripts/campaign/TrainingBattle.h"

#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/utils/GCamera.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/scripts/ai/TrainingTargetCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/ArenaUnit.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"

namespace game {

namespace {

/// The opponent of training, whose role's death rolls the gift rule as many times as the control
/// draws.
class TrainingOpponentCamp : public TrainingTargetCamp {
public:
    // The control owns this camp, so the camp points back weakly; a strong reference would keep
    // both alive for good.
    TrainingOpponentCamp(rt::Ref<BattleView> view, std::vector<rt::Ref<UnitVO>> records, TrainingBattle& ctrl)
        : TrainingTargetCamp(std::move(view), std::move(records), true, UnitCamp::AI), m_ctrl(&ctrl) {}

protected:
    // Asks the control at the moment of the call, and gives 0 once the control is gone.
    int _dropRuleTimes() const override {
        rt::Ref<TrainingBattle> ctrl = m_ctrl.lock();
        return ctrl ? ctrl->getDropRuleTimes() : 0;
    }

private:
    rt::Weak<TrainingBattle> m_ctrl;
};

} // namespace

void TrainingBattle::declare(rt::Describer<TrainingBattle>& d) {
    orvane::inject(d, "trainingModel", &TrainingBattle::trainingModel);
}

TrainingBattle::TrainingBattle() {
    setType(BattleType::TRAINING);
}

TrainingBattle::~TrainingBattle() = default;

std::string TrainingBattle::bgm() const {
    return BGM;
}

double TrainingBattle::battleGiftOdds() const {
    return 1;
}

int TrainingBattle::battleGiftRule() const {
    rt::Ref<HeroTrainingModel> model = trainingModel.lock();
    return model ? model->battleGiftRule() : 0;
}

// Also called by the opponent's camp through its weak reference; without the model the count is 0.
int TrainingBattle::getDropRuleTimes() const {
    rt::Ref<HeroTrainingModel> model = trainingModel.lock();
    return model ? model->getDropRuleTimes() : 0;
}

void TrainingBattle::init() {
    if (rt::Ref<BattleView> view = battleView.lock())
        view->loadMap(CITY_MAP);
}

// Ready and start ------------------------------------------------------------------------------

void TrainingBattle::readyBattle() {
    m_nState = STATE_PREPARING;
    rt::Ref<BattleView> view = battleView.lock();
    // Must come before initCamps and makeCamera, which both use the middle. A map 3000 px wide
    // gives 1500; without a field it is 0.
    m_nMiddleX = view && view->battleField() ? view->battleField()->mapWidth() / 2 : 0;
    initCamps();
    makeCamera();
}

// The camps must exist before anything else here, since botsSide and userSide return them. Both
// are told to get ready last, when they are linked and the roles have been created.
void TrainingBattle::initCamps() {
    _createCamps();
    linkSides();
    _createRoles();
    makeLoopTimer(_loopPeriod());
    m_campBots->readyBattle();
    m_campUser->readyBattle();
}

BaseCamp* TrainingBattle::botsSide() const {
    return m_campBots.get();
}

BaseCamp* TrainingBattle::userSide() const {
    return m_campUser.get();
}

int TrainingBattle::_loopPeriod() const {
    return LOOP_MS;
}

// Without the model the opponent's camp is built from an empty list.
std::vector<rt::Ref<UnitVO>> TrainingBattle::_opponentRecords() const {
    rt::Ref<HeroTrainingModel> model = trainingModel.lock();
    return model ? model->unitsChallenged() : std::vector<rt::Ref<UnitVO>>{};
}

void TrainingBattle::_createCamps() {
    rt::Ref<BattleView> view = battleView.lock();
    m_campBots = rt::make<TrainingOpponentCamp>(view, _opponentRecords(), *this);
    m_campUser = rt::make<UserCamp>(view);
}

void TrainingBattle::_createRoles() {
    // The member is held as a more general camp, while the call with a place and a row is made on
    // UserCamp. For another kind of camp this step is skipped.
    if (auto* user = dynamic_cast<UserCamp*>(m_campUser.get()))
        user->createPrimaryUnit(m_nMiddleX, ROLE_Y);
    m_campBots->createPrimaryUnit(m_nMiddleX);
}

void TrainingBattle::makeCamera() {
    const int width = Platform::WIDTH();
    rt::Ref<BattleView> view = battleView.lock();
    rt::Ref<rt::DisplayObject> field = view ? view->battleField() : nullptr;
    const double mapWidth = view && view->battleField() ? view->battleField()->mapWidth() : width;
    // The container lets the field's x run over the whole map: with a 1280 px screen and a 3000 px
    // map it goes from -1720 to 0. Without a field the map counts as wide as the screen and the
    // range is zero.
    m_cameraMap = GCamera::acrossScreen(field, GCamera::band(width / 2.0, WATCH_FREE_WIDTH),
                                        GCamera::across(width - mapWidth, mapWidth - width));
    watchBeforeFight(m_nMiddleX);
}

// The timer is made in initCamps, so a start that comes before readyBattle does nothing.
void TrainingBattle::startBattle() {
    if (!m_timerLoop)
        return;
    startSides();
    if (Unit* role = _playerRole())
        m_cameraMap->setTarget(rt::Ref<rt::DisplayObject>(role));
    m_nState = STATE_FIGHTING;
}

// Null when the player's camp is of another kind; startBattle then leaves the camera's target as
// it is.
Unit* TrainingBattle::_playerRole() const {
    auto* user = dynamic_cast<UserCamp*>(m_campUser.get());
    return user ? static_cast<Unit*>(user->primaryUnit()) : nullptr;
}

bool TrainingBattle::checkInBattleArea(double x) const {
    return x > getBattleLeft() && x < getBattleRight();
}

// The area is centred on the map's middle. The right edge is counted from the left one with the
// full width, so rounding in the halving cannot change the width.
int TrainingBattle::getBattleLeft() const {
    return m_nMiddleX - (BATTLE_RIGHT - BATTLE_LEFT) / 2;
}

int TrainingBattle::getBattleRight() const {
    return getBattleLeft() + (BATTLE_RIGHT - BATTLE_LEFT);
}

// The fight ------------------------------------------------------------------------------------

void TrainingBattle::mainLoop() {
    // Ticks outside the fight neither sort units nor judge a result.
    if (m_nState != STATE_FIGHTING)
        return;
    if (rt::Ref<BattleView> view = battleView.lock())
        view->sortUnits();
    // The opponent's side first: a tick in which both sides lose is a win.
    if (m_campBots->isFailed())
        _gameOver(true);
    else if (m_campUser->isFailed())
        _gameOver(false);
    else
        _callUnits();
}

// Reached only on ticks in which neither side has failed, so a beaten opponent calls no further
// unit.
void TrainingBattle::_callUnits() {
    m_campBots->tryCallUnit();
}

void TrainingBattle::stopFight() {
    // The camera may not exist yet, as forceEndGame can also come here before the battle is ready.
    if (m_cameraMap)
        m_cameraMap->stop();
    pauseSides();
}

void TrainingBattle::_gameOver(bool won) {
    stopFight();
    _reportResult(won);
}

// A win does not close the battle here: it only sends the request through the model. A loss needs
// no request and leaves by itself.
void TrainingBattle::_reportResult(bool won) {
    if (won) {
        if (rt::Ref<HeroTrainingModel> model = trainingModel.lock())
            model->requestWinTraining();
        return;
    }
    // The message does not hold the way back: the battle closes at once.
    orvane::MsgBox::alert(Language::getDisplayText(LANG_COMBAT_LOSE),
                          Language::getDisplayText(LANG_NO_LOSE_HEART));
    sendCommand<ExitBattleCommand>();
}

// Leaving early reports nothing: no win is requested and no message of defeat is shown.
void TrainingBattle::forceEndGame() {
    stopFight();
    sendCommand<ExitBattleCommand>();
}

// Release --------------------------------------------------------------------------------------

void TrainingBattle::dispose() {
    // The sides are released while botsSide and userSide can still return the camps; the base
    // comes last.
    releaseSides();
    m_campBots = nullptr;
    m_campUser = nullptr;
    trainingModel = nullptr;
    BaseBattleControl::dispose();
}

} // namespace game
