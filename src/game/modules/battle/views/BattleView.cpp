/*
 * Runs the window of a battle: it picks the control and the map for the kind passed to onShow,
 * lays out the screen parts for that kind, and hands units, effects and dropped gifts to the map
 * field. The start is a chain: onShow initialises the control, loadMap loads the map,
 * onMapComplete readies the battle, and the end of the Ready-GO clip starts it. The field and the
 * control live until releaseBattle, and many methods do nothing without them. Screen parts can be
 * missing too, since some kinds drop them.
 */
#include "game/modules/battle/views/BattleView.h"

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/assets/vo/LoadingVO.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/PauseType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemRuleVO.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/scripts/campaign/ArenaBattle.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"
#include "game/modules/battle/scripts/campaign/TrainingBattle.h"
#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"
#include "game/modules/battle/views/comps/BattleBossSymbol.h"
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/BattleRoleSymbol.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/map/BattleMapField.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "game/modules/city/views/CityMapField.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/main/commands/PauseCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/components/IList.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/load/ErrorEvent.h"

#include "game/modules/battle/views/comps/BattleChest.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"

namespace game {

namespace {

/// The stage's colour outside a battle.
constexpr std::uint32_t BLACK = 0xFF000000;
/// The landing area of thrown gifts: this far from the dead unit, between this far below the top
/// of the road and this far above the map's bottom.
constexpr int GIFT_SPREAD_X = 100;
constexpr int GIFT_SPREAD_Y = 50;
constexpr int GIFT_ROAD_MARGIN = 50;
/// A roll lands on at most this many stacks when its item stacks.
constexpr int STACK_ICONS = 1;

// Belongs to the program and not to one view: it holds the height last set, which onMapComplete
// does after a map has loaded, and is 0 before that.
int mapHeight_ = 0;

/// Whether the click landed on the object or on one of its children.
bool pressWithin(rt::MouseEvent& event, const rt::DisplayObject* object) {
    if (!object)
        return false;
    // A target that is not a display object makes the cast null, so the loop does not run and the
    // answer is false.
    for (auto* at = dynamic_cast<rt::DisplayObject*>(event.target()); at; at = at->parent())
        if (at == object)
            return true;
    return false;
}

/// The integer draw between a and b (b + r x (a - b), truncated).
int rollBetween(int a, int b) {
    // By that formula a 1 and b 3 give 3 for r 0, 2.2 and so 2 for r 0.4, and 1.2 and so 1 for r
    // 0.9.
    return static_cast<int>(orvane::Util::randomBetween(a, b));
}

/// A clip of a document built into the program, or none while its pictures are not loaded.
rt::Ref<orvane::BmpMC> builtInClip(const char* name) {
    try {
        return orvane::BmpPlayer::Instance().createMCBy(orvane::BuiltInAnimations::document(name), false);
    } catch (const std::exception& error) {
        // The failure becomes a log line and a null clip. makeClips, playReadyGo and showGO test
        // for null, so a battle can go on without its signs.
        rt::log("BattleView: no clip", name, error.what());
        return nullptr;
    }
}

void place(rt::DisplayObject& object, double x, double y) {
    object.setX(x);
    object.setY(y);
}

void hideObject(rt::DisplayObject* object) {
    if (object)
        object->setVisible(false);
}

/// Takes a part that a kind of battle does without off the screen for good.
template <class Part>
void dropPart(rt::Ref<Part>& part) {
    if (!part)
        return;
    // Unlike hideObject, this ends the part. The reference is cleared as well, so the placing
    // methods, which test for null, skip the part from then on.
    if (part->parent())
        part->parent()->removeChild(*part);
    part->dispose();
    part = nullptr;
}

// The combo counter stands over the middle of the screen, the attack button in its lower right
// corner, for every kind that shows them.
void placeComboAndAttack(BattleView& view, double width, double height) {
    if (rt::Ref<BattleCombHitsTip> tip = view.hitCombTip.lock())
        tip->setX(width / 2);
    if (view.bnAttack)
        place(*view.bnAttack, width, height);
}

} // namespace

// ---- kinds ----

std::unordered_map<int, BattleView::KindSetup>& BattleView::kinds() {
    // Built on the first call and then kept; setKindSetup changes this same table, so a change
    // applies to each view that is shown later.
    static std::unordered_map<int, KindSetup> setups = [] {
        // The table holds makers, not fields: chooseForKind calls one for each battle, so a view
        // gets a new map that it can dispose in releaseBattle.
        auto battleMap = [] { return rt::Ref<BaseMapField>(rt::make<BattleMapField>()); };
        std::unordered_map<int, KindSetup> table;
        table[BattleType::CAMPAIGN] = {&rt::classInfo<CampaignBattle>(), battleMap, Hud::Battle};
        table[BattleType::ROOKIE] = {&rt::classInfo<RookieGuideBattle>(), battleMap, Hud::Rookie};
        table[BattleType::TRAINING] = {
            &rt::classInfo<TrainingBattle>(),
            [] { return rt::Ref<BaseMapField>(rt::make<CityMapField>(CityMapField::CITY_PICTURES)); },
            Hud::Battle};
        table[BattleType::CHALLENGE] = {
            &rt::classInfo<ArenaBattle>(),
            [] { return rt::Ref<BaseMapField>(rt::make<CityMapField>(CityMapField::CITY_PICTURES)); },
            Hud::Arena};
        table[BattleType::WUDISHOUXUE] = {&rt::classInfo<WudishouxueBattle>(), battleMap, Hud::Battle};
        return table;
    }();
    return setups;
}

const BattleView::KindSetup* BattleView::kindSetup(int kind) {
    auto found = kinds().find(kind);
    return found == kinds().end() ? nullptr : &found->second;
}

// A setup without a control class removes the kind, after which chooseForKind reports it as an
// unknown type.
void BattleView::setKindSetup(int kind, KindSetup setup) {
    if (setup.control)
        kinds()[kind] = std::move(setup);
    else
        kinds().erase(kind);
}

int BattleView::mapHeight() {
    return mapHeight_;
}

void BattleView::setMapHeight(int height) {
    mapHeight_ = height;
}

// ---- making ----

void BattleView::declare(rt::Describer<BattleView>& d) {
    orvane::inject(d, "battleModel", &BattleView::battleModel);
    orvane::inject(d, "mainModel", &BattleView::mainModel);
    orvane::inject(d, "cgiftRuleDB", &BattleView::cgiftRuleDB);
    orvane::inject(d, "battleChest", &BattleView::battleChest);
    orvane::inject(d, "hitCombTip", &BattleView::hitCombTip);
    orvane::inject(d, "roleSymbol", &BattleView::roleSymbol);
    orvane::inject(d, "bossSymbol", &BattleView::bossSymbol);
    // These variables are the parts that releaseHud sets to null. One that is added here needs the
    // same there, or the view would go on holding it after its release.
    d.variable("bnAttack", &BattleView::bnAttack);
    d.variable("bnExit", &BattleView::bnExit);
    d.variable("bnAutoFight", &BattleView::bnAutoFight);
    d.variable("mcAutoFight", &BattleView::mcAutoFight);
    d.variable("reinforcementSkillButton", &BattleView::reinforcementSkillButton);
    d.variable("listUnits", &BattleView::listUnits);
    d.variable("listRoleSkills", &BattleView::listRoleSkills);
    d.variable("directionHandle", &BattleView::directionHandle);
}

// Not modal, exclusive, and linked to every part of the hub; released whenever it hides.
BattleView::BattleView() : GWindow(false, true, true, true, true, true) {
    setClearOnHide(true);
}

BattleView::~BattleView() = default;

void BattleView::initView() {
    // The children take no mouse input until onReadyGoEnd turns it on again, so no button can be
    // pressed before the battle starts.
    setMouseChildren(false);
    makeClips();
    makeGiftTimer();
    if (reinforcementSkillButton)
        reinforcementSkillButton->setData(nullptr);
    bindHudLists();
    if (directionHandle)
        directionHandle->setInitValue(this);
    GWindow::initView();
}

void BattleView::makeClips() {
    // Both clips are positioned here but stay off the display list, stopped; playReadyGo and
    // showGO add and start them when their moment comes.
    readyGoClip_ = builtInClip(READY_GO_CLIP);
    if (readyGoClip_) {
        readyGoClip_->stop();
        place(*readyGoClip_, Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
        readyGoClip_->setMouseEnabled(false);
    }
    goClip_ = builtInClip(GO_CLIP);
    if (goClip_) {
        goClip_->stop();
        place(*goClip_, Platform::WIDTH() - GO_RIGHT_SPACE, GO_Y);
        goClip_->setMouseEnabled(false);
    }
}

void BattleView::makeGiftTimer() {
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &BattleView::onGiftTick);
    // Only made here: dropUnitGifts starts the timer when gifts are waiting, and onGiftTick stops
    // it when the queue has run dry.
    giftTimer_ = orvane::GTimerManager::Instance().createTimer(GIFT_INTERVAL, 0, false, listeners);
    giftQueue_.clear();
}

void BattleView::bindHudLists() {
    if (listUnits)
        listUnits->setInitValue(CALL_ITEMS, orvane::rendererOf<BattleUnitForCallItem>(), true);
    if (listRoleSkills)
        listRoleSkills->setInitValue(SKILL_ITEMS, orvane::rendererOf<BattleUnitSkillItem>(), true);
}

// ---- showing ----

void BattleView::onShow() {
    GWindow::onShow();
    if (battleCtrl_)
        return; // shown again while it runs: the battle goes on as it is
    int kind = dataFromShow().toInt();
    if (!chooseForKind(kind))
        return;
    // Index 0 puts the map behind the other parts of the body.
    if (auto* root = dynamic_cast<rt::DisplayObjectContainer*>(body()))
        root->addChildAt(battleField_, 0);
    // Both flags are needed: the first takes out the field itself and the second what stands on
    // it, so a unit does not catch a press meant for the window.
    battleField_->setMouseEnabled(false);
    battleField_->setMouseChildren(false);
    layOutHud(kindSetup(kind)->hud);
    showCover();
    // Comes after the field is in place, because a loadMap without a field returns without
    // loading, and then no event would carry the start any further.
    battleCtrl_->init();
    std::string music = battleCtrl_->bgm();
    // An empty name leaves the music as it is.
    if (!music.empty())
        BGMnSE::Instance().playBGM(SoundSource(music));
}

bool BattleView::chooseForKind(int kind) {
    const KindSetup* setup = kindSetup(kind);
    if (!setup) {
        orvane::MsgBox::alert(Language::getDisplayText(LangKeyWords::UNKNOW_TYPE) + std::to_string(kind),
                              Language::getDisplayText(LangKeyWords::ENTER_BATTLE_FAIL));
        return false;
    }
    battleCtrl_ = rt::cast<BaseBattleControl>(mvcCharge().fetchSingleton(*setup->control));
    battleField_ = setup->makeField();
    // Also false when the control is not a BaseBattleControl or the maker gave no field; onShow
    // then stops before it uses either.
    return battleCtrl_ && battleField_;
}

// The cover goes up before the map is asked for; onMapComplete and onMapFailed both take it away
// by sending the same command with null.
void BattleView::showCover() {
    auto cover =
        rt::make<LoadingVO>(0, 1, COVER_URL, COVER_DESCRIPTION, std::string(LoadingType::COVER_WAITING));
    sendCommand<ShowLoadingCommand>(rt::Value(cover));
}

// ---- the head-up display ----

void BattleView::layOutHud(Hud hud) {
    // Remembered for fitToScreen, which places the parts again for a new screen size without
    // hiding or dropping them a second time.
    hud_ = hud;
    switch (hud) {
    case Hud::Battle: layOutBattleHud(); break;
    case Hud::Arena: layOutArenaHud(); break;
    case Hud::Rookie: layOutRookieHud(); break;
    }
    placeHud();
}

void BattleView::layOutBattleHud() {
    // The clip stays alive here, hidden at its first frame, while the other two layouts drop it.
    if (mcAutoFight) {
        mcAutoFight->setVisible(false);
        mcAutoFight->gotoAndStop(1);
    }
}

// Of the buttons only bnExit stays in sight, so it is the one part that placeArenaHud has to move.
void BattleView::layOutArenaHud() {
    if (rt::Ref<BattleCombHitsTip> tip = hitCombTip.lock())
        tip->setVisible(false);
    hideObject(bnAttack.get());
    hideObject(bnAutoFight.get());
    dropPart(mcAutoFight);
    if (rt::Ref<BattleBossSymbol> boss = bossSymbol.lock())
        boss->setVisible(false);
    if (listRoleSkills)
        listRoleSkills->setVisible(false);
    if (reinforcementSkillButton)
        reinforcementSkillButton->setVisible(false);
    if (rt::Ref<BattleChest> chest = battleChest.lock())
        chest->setVisible(false);
    if (rt::Ref<BattleRoleSymbol> role = roleSymbol.lock())
        role->setVisible(false);
    if (listUnits)
        listUnits->setVisible(false);
    if (directionHandle)
        directionHandle->setVisible(false);
}

void BattleView::layOutRookieHud() {
    hideObject(bnAutoFight.get());
    dropPart(mcAutoFight);
    // With the button hidden the player cannot leave by a click, as onClick has no other way into
    // askToLeave.
    hideObject(bnExit.get());
    if (reinforcementSkillButton)
        reinforcementSkillButton->setVisible(false);
}

void BattleView::fitToScreen() {
    GWindow::fitToScreen();
    // A change of size can come before onShow has chosen a kind, and hud_ does not yet describe a
    // battle then.
    if (battleCtrl_)
        placeHud();
}

void BattleView::placeHud() {
    switch (hud_) {
    case Hud::Battle: placeBattleHud(); break;
    case Hud::Arena: placeArenaHud(); break;
    case Hud::Rookie: placeRookieHud(); break;
    }
    if (directionHandle)
        directionHandle->setY(Platform::HEIGHT() - JOYSTICK_BOTTOM_SPACE);
    // Comes last because the tips take their places from parts that have only now been moved.
    guideTipsFollowTargets();
}

void BattleView::placeBattleHud() {
    double width = Platform::WIDTH();
    double height = Platform::HEIGHT();
    placeComboAndAttack(*this, width, height);
    if (bnAutoFight)
        bnAutoFight->setX(width - bnAutoFight->width() - AUTO_FIGHT_RIGHT_SPACE);
    if (mcAutoFight)
        mcAutoFight->setX(width - AUTO_FIGHT_CLIP_RIGHT_SPACE);
    // The exit button stands to the left of the boss symbol. With a screen of 1000, a button of
    // 60, a symbol of 300 and a space of, say, 10, its x is 630; without the symbol bossWidth
    // stays 0 and x is 930.
    double bossWidth = 0;
    if (rt::Ref<BattleBossSymbol> boss = bossSymbol.lock()) {
        boss->setX(width);
        bossWidth = boss->width();
    }
    if (bnExit)
        bnExit->setX(width - bnExit->width() - bossWidth - EXIT_RIGHT_SPACE);
    if (listRoleSkills)
        listRoleSkills->moveTo(width, height);
    if (reinforcementSkillButton)
        reinforcementSkillButton->moveTo(width - REINFORCEMENT_RIGHT_SPACE,
                                         height - REINFORCEMENT_BOTTOM_SPACE);
}

void BattleView::placeArenaHud() {
    // One button width left of the middle: a screen of 1000 and a button of 80 give 420.
    if (bnExit)
        bnExit->setX(Platform::WIDTH() / 2.0 - bnExit->width());
}

void BattleView::placeRookieHud() {
    double width = Platform::WIDTH();
    double height = Platform::HEIGHT();
    placeComboAndAttack(*this, width, height);
    if (rt::Ref<BattleBossSymbol> boss = bossSymbol.lock())
        boss->setX(width);
    if (listRoleSkills)
        listRoleSkills->moveTo(width, height);
    if (reinforcementSkillButton)
        reinforcementSkillButton->moveTo(width - REINFORCEMENT_RIGHT_SPACE,
                                         height - REINFORCEMENT_BOTTOM_SPACE);
    if (rt::Ref<BattleChest> chest = battleChest.lock())
        chest->setX(width / 2);
}

void BattleView::guideTipsFollowTargets() {
    auto* root = dynamic_cast<rt::DisplayObjectContainer*>(body());
    if (!root)
        return;
    // Looks only at the direct children of the body; a tip deeper in the tree is not moved.
    for (int i = 0; i < root->numChildren(); ++i)
        if (auto* tip = dynamic_cast<orvane::KUIGuideTip*>(&root->getChildAt(i)))
            tip->followTarget();
}

// ---- the map ----

rt::Sprite* BattleView::unitsContainer() const {
    return battleField_ ? battleField_->unitsContainer() : nullptr;
}

double BattleView::mapFieldX() const {
    return battleField_ ? battleField_->scrollX() : 0;
}

void BattleView::setMapFieldX(double x) {
    if (battleField_)
        battleField_->setScrollX(x);
}

void BattleView::loadMap(const std::string& path) {
    if (!battleField_)
        return;
    // Both listeners are added before init, so a field that finishes or fails within that call is
    // still heard.
    battleField_->addEventListener(rt::Event::COMPLETE, rt::listener(this, &BattleView::onMapComplete));
    battleField_->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(this, &BattleView::onMapFailed));
    battleField_->init(path);
}

// Both listeners come off whichever event arrives, so one load leads either to a ready battle or
// to a failure, once. Callers must hold a field, as this method does not test for one.
void BattleView::stopListeningToField() {
    battleField_->removeEventListener(rt::Event::COMPLETE, rt::listener(this, &BattleView::onMapComplete));
    battleField_->removeEventListener(rt::IOErrorEvent::IO_ERROR,
                                      rt::listener(this, &BattleView::onMapFailed));
}

void BattleView::onMapComplete(rt::Event&) {
    stopListeningToField();
    // Set before the control is called, so that mapHeight already answers for the new map while
    // the battle is made ready.
    setMapHeight(battleField_->mapHeight());
    battleCtrl_->readyBattle();
    battleCtrl_->beginReadyGo();
    sendCommand<ShowLoadingCommand>(nullptr);
}

// A map that cannot be loaded ends the battle: the player is told, and the battle is left for the
// window it came from.
void BattleView::onMapFailed(rt::Event& event) {
    stopListeningToField();
    rt::log("BattleView: the map failed", event.describe());
    sendCommand<ShowLoadingCommand>(nullptr);
    orvane::MsgBox::alert(Language::getDisplayText(LangKeyWords::ENTER_BATTLE_FAIL),
                          Language::getDisplayText(LangKeyWords::IMPORTANT), "",
                          orvane::MsgBoxCallback::of(this, &BattleView::onMapFailureClosed));
}

void BattleView::onMapFailureClosed(orvane::MsgBoxEvent&) {
    sendCommand<ExitBattleCommand>();
}

// ---- Ready-GO and GO ----

void BattleView::playReadyGo() {
    setMouseChildren(false);
    // Without the clip the same end handler is called directly, so a missing animation cannot keep
    // the battle from starting.
    if (!readyGoClip_) {
        onReadyGoEnd({});
        return;
    }
    addChild(readyGoClip_);
    // Armed before the clip plays, so that its last frame cannot pass unheard.
    readyGoClip_->addFrameAction(orvane::handler(this, &BattleView::onReadyGoEnd),
                                 rt::Value(readyGoClip_->totalFrames()), std::nullopt, true);
    readyGoClip_->gotoAndPlay(rt::Value(1));
}

void BattleView::onReadyGoEnd(const orvane::Arguments&) {
    if (readyGoClip_) {
        // The clip serves once. Moving it out of the member leaves releaseBattle nothing to
        // dispose again, and a later playReadyGo would start the battle without an animation.
        rt::Ref<orvane::BmpMC> clip = std::move(readyGoClip_);
        if (clip->parent())
            clip->parent()->removeChild(*clip);
        clip->dispose();
    }
    if (battleCtrl_)
        battleCtrl_->startBattle();
    setMouseChildren(true);
}

void BattleView::showGO(bool show) {
    // Unlike the Ready-GO clip this one is kept after use, so the sign can be shown again and
    // again. Hiding it while it is not displayed changes nothing.
    if (!goClip_)
        return;
    if (show) {
        addChild(goClip_);
        goClip_->play();
    } else if (goClip_->parent()) {
        goClip_->parent()->removeChild(*goClip_);
        goClip_->stop();
    }
}

// ---- units and effects ----

void BattleView::putUnitOnField(const rt::Ref<rt::DisplayObjectContainer>& unit) {
    if (battleField_)
        battleField_->addUnit(unit);
}

void BattleView::removeUnit(rt::DisplayObjectContainer& unit, bool dispose) {
    // The unit comes by reference, so the caller has to hold it: the field may let go of its own
    // reference here, before dispose is called on the unit.
    if (battleField_)
        battleField_->removeUnit(unit);
    if (dispose)
        unit.dispose();
}

void BattleView::addEffectMC(const rt::Ref<orvane::BmpMC>& clip, int layer) {
    if (battleField_)
        battleField_->addEffectMC(clip, layer);
}

void BattleView::removeEffectMC(orvane::BmpMC& clip) {
    if (battleField_)
        battleField_->removeEffectMC(clip);
}

void BattleView::sortUnits() {
    if (battleField_)
        battleField_->sortUnits();
}

// ---- gifts ----

void BattleView::dropUnitGifts(int ruleId, int times, const rt::DisplayObject& deadUnit) {
    rt::Ref<CGiftRuleVo> rule = cgiftRuleDB ? cgiftRuleDB->getCGiftRuleVo(ruleId) : nullptr;
    if (!rule || !battleModel)
        return;
    std::vector<rt::Ref<BattleDropItemRuleVO>> slots;
    // Fills the slots and returns the range of the draw. The rolls share both, so the same slot
    // can come up more than once.
    int total = battleModel->createDropGift(*rule, slots);
    if (slots.empty())
        return;
    GiftLanding landing = landingAround(deadUnit);
    for (int roll = 0; roll < times; ++roll)
        throwRoll(slots, total, landing);
    // The rolls may have thrown nothing, so the timer starts only when something is waiting.
    if (!giftQueue_.empty() && giftTimer_)
        giftTimer_->start();
}

BattleView::GiftLanding BattleView::landingAround(const rt::DisplayObject& deadUnit) const {
    GiftLanding landing;
    landing.fromX = deadUnit.x();
    landing.fromY = deadUnit.y();
    double fieldX = mapFieldX();
    double roadTop = BaseMapField::ROAD_TOP + GIFT_ROAD_MARGIN;
    // The screen's edges are turned into map positions by taking the scroll off. With a scroll of
    // -200, a screen of 1000 and a unit at 250, left is the larger of 150 and 200, so 200, and
    // right is the smaller of 350 and 1200, so 350.
    landing.left = static_cast<int>(std::max(landing.fromX - GIFT_SPREAD_X, -fieldX));
    landing.right = static_cast<int>(std::min(landing.fromX + GIFT_SPREAD_X, Platform::WIDTH() - fieldX));
    landing.top = static_cast<int>(std::max(landing.fromY - GIFT_SPREAD_Y, roadTop));
    // Relies on the height that onMapComplete has set: while that is still 0, the limit from the
    // map would be -50.
    landing.bottom =
        static_cast<int>(std::min(landing.fromY + GIFT_SPREAD_Y, double(mapHeight() - GIFT_ROAD_MARGIN)));
    return landing;
}

// One roll: a slot by weight, a count, the items into the ledger, then their icons. A stacking
// entry shows one icon; a piece shows what is left of the roll's count.
void BattleView::throwRoll(const std::vector<rt::Ref<BattleDropItemRuleVO>>& slots, int total,
                           const GiftLanding& landing) {
    // The slots cover ranges that include their lower end and not their upper one. With ranges 0
    // to 30 and 30 to 100 and a total of 100, a random 0.25 gives 25 and takes the first slot,
    // while a draw of exactly 30 takes the second.
    int r = static_cast<int>(rt::Host::current().random() * total);
    const BattleDropItemRuleVO* slot = nullptr;
    for (const rt::Ref<BattleDropItemRuleVO>& candidate : slots)
        if (candidate->oddsLower <= r && r < candidate->oddsUpper) {
            slot = candidate.get();
            break;
        }
    // A draw that falls into no slot's range drops nothing.
    if (!slot)
        return;
    int count = rollBetween(slot->numLower, slot->numUpper);
    BattleDropItems entries = battleModel->createDropItemsFromLib(slot->itemLibId, count);
    // The budget runs on across the entries. With a count of 3, a first entry that does not stack
    // throws 3 icons and leaves none for others like it, while a stacking entry sets the budget
    // back to 1 and throws one icon.
    int budget = count;
    for (const rt::Ref<BattleDropItemVO>& entry : entries) {
        if (!entry)
            continue;
        if (entry->cumulative)
            budget = STACK_ICONS;
        for (; budget > 0; --budget)
            throwIcon(entry, landing);
    }
}

void BattleView::throwIcon(const rt::Ref<BattleDropItemVO>& entry, const GiftLanding& landing) {
    // Without a chest no icon appears, but the items do not depend on it: throwRoll has created
    // them before it comes here.
    rt::Ref<BattleChest> chest = battleChest.lock();
    if (!chest)
        return;
    rt::Ref<BattleDropGift> gift = chest->createDropGift(entry);
    int y = rollBetween(landing.top, landing.bottom);
    int x = rollBetween(landing.left, landing.right);
    gift->ready(landing.fromX, landing.fromY, x, y);
    chest->gatherGift(gift);
    // Index 0 puts the icon behind the units that are already in the container.
    if (rt::Sprite* units = unitsContainer())
        units->addChildAt(gift, 0);
    // The icon lies ready until onGiftTick launches it, so the gifts of one death leave one after
    // another and not all at once.
    giftQueue_.push_back(gift);
}

void BattleView::onGiftTick(const orvane::Arguments&) {
    // Each tick launches one gift, the oldest first. The timer stops on the first tick that finds
    // the queue empty, so it runs one interval beyond the last launch.
    if (giftQueue_.empty()) {
        giftTimer_->stop();
        return;
    }
    rt::Ref<rt::DisplayObject> gift = giftQueue_.front();
    giftQueue_.erase(giftQueue_.begin());
    if (auto flying = rt::cast<BattleDropGift>(gift))
        flying->active();
}

// ---- revive, leaving and the end ----

void BattleView::revive() {
    if (battleCtrl_)
        battleCtrl_->revive();
    if (!listUnits)
        return;
    // Recovers the call items whether their unit is dead or not, so recover has to accept one that
    // is still alive.
    for (const rt::Ref<orvane::ListItem>& item : listUnits->allItems())
        if (auto call = rt::cast<BattleUnitForCallItem>(item))
            call->recover();
}

int BattleView::getDeadUserUnitCounts() const {
    int dead = 0;
    if (listUnits)
        for (const rt::Ref<orvane::ListItem>& item : listUnits->allItems())
            if (auto call = rt::cast<BattleUnitForCallItem>(item); call && call->isDead())
                ++dead;
    return dead;
}

void BattleView::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (pressWithin(event, bnExit.get()))
        askToLeave();
}

void BattleView::askToLeave() {
    // The battle stands still while the question is open; onLeaveAnswer sends the matching RESUME.
    sendCommand<PauseCommand>(rt::Value(PauseType::NONE_WINDOW));
    // Without a model the battle counts as no campaign and the general question is asked.
    bool campaign = battleModel && battleModel->battleType() == BattleType::CAMPAIGN;
    orvane::MsgBox::ask(
        Language::getDisplayText(campaign ? LangKeyWords::WANT_EXIT2 : LangKeyWords::WANT_EXIT3),
        Language::getDisplayText(LangKeyWords::IMPORTANT), "",
        orvane::MsgBoxCallback::of(this, &BattleView::onLeaveAnswer));
}

// The game runs again before the control leaves, whatever the answer.
void BattleView::onLeaveAnswer(orvane::MsgBoxEvent& event) {
    sendCommand<PauseCommand>(rt::Value(PauseType::RESUME));
    if (event.button() == orvane::MsgBox::YES && battleCtrl_)
        battleCtrl_->forceEndGame();
}

void BattleView::gameOver() {
    if (rt::Stage* stage = orvane::OrvaneFactory::stage())
        stage->setColor(BLACK);
    hide();
    // Comes after hide, so that clips handed back to the pools during it are cleared as well.
    orvane::BmpPlayer::Instance().clearAllPools();
}

void BattleView::releaseView() {
    // The battle goes first, while the window still has the body whose parts it has to clean up.
    releaseBattle();
    GWindow::releaseView();
}

// The buttons, lists and stick were made for this body; their clips and timers go with them.
void BattleView::releaseHud() {
    if (listUnits)
        listUnits->dispose();
    if (listRoleSkills)
        listRoleSkills->dispose();
    if (reinforcementSkillButton)
        reinforcementSkillButton->dispose();
    if (directionHandle)
        directionHandle->dispose();
    // Cleared so that the null tests in the other methods skip parts that have been released.
    listUnits = nullptr;
    listRoleSkills = nullptr;
    reinforcementSkillButton = nullptr;
    directionHandle = nullptr;
    bnAttack = nullptr;
    bnExit = nullptr;
    bnAutoFight = nullptr;
    mcAutoFight = nullptr;
}

void BattleView::releaseBattle() {
    if (battleField_) {
        // The listeners come off before the field is disposed, so nothing it sends while ending
        // can reach a view that is being released.
        stopListeningToField();
        battleField_->dispose();
        battleField_ = nullptr;
    }
    if (battleCtrl_) {
        battleCtrl_->dispose();
        // An empty battleCtrl_ is also what lets a later onShow choose a kind again; while it is
        // set, onShow takes the battle to be still running.
        battleCtrl_ = nullptr;
    }
    // These are the gifts that were still waiting; a launched one has already left the queue and
    // is not touched here.
    for (const rt::Ref<rt::DisplayObject>& gift : giftQueue_)
        gift->dispose();
    giftQueue_.clear();
    if (giftTimer_) {
        giftTimer_->dispose();
        giftTimer_ = nullptr;
    }
    // Still held only when the view is released before the Ready-GO has ended, since onReadyGoEnd
    // empties the member.
    if (readyGoClip_) {
        readyGoClip_->dispose();
        readyGoClip_ = nullptr;
    }
    if (goClip_) {
        goClip_->dispose();
        goClip_ = nullptr;
    }
    // The point targets and the bubbles are kept by their classes and not by this view, so they
    // would outlast the battle if they were not cleared here.
    VirtualUnit::clearUnits();
    Unit::clearBubbles();
    releaseHud();
    // The two symbols are held weakly, so each is disposed only if it still exists.
    if (rt::Ref<BattleRoleSymbol> role = roleSymbol.lock())
        role->dispose();
    if (rt::Ref<BattleBossSymbol> boss = bossSymbol.lock())
        boss->dispose();
}

} // namespace game
