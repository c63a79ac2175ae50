/*
 * Plays the tutorial battle by putting the role in a place and a state, running the control's loop
 * by hand one tick at a time, and reading which guide step is shown and which steps count as done.
 * Ticks make the control judge the role and the beast, while stepped frames let the fly item, the
 * chained tips and a fallen role move on, so the order of the two matters. One test follows the
 * intended path from walk to victory, and the others take steps early, out of order or after a
 * fall.
 */
#include <gtest/gtest.h>

#include "game/common/sound/BGMnSE.h"
#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/RegDataClassCommand.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUIManager.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using RookieControl = RookieGuideBattle;
using orvane::test::child;
using orvane::test::spriteItem;
using test::fillTable;
using test::record;
using test::table;

// Each name serves as a tip's child name and as its data, and current() returns that data, so the
// tests compare the shown step with these strings.
constexpr const char* DIR = "useDirHandle";
constexpr const char* ATTACK = "useAttack";
constexpr const char* SKILL_1 = "use1stSkill";
constexpr const char* SKILL_2 = "use2ndSkill";
constexpr const char* CALL = "callReinforcement";
constexpr const char* BEAST_SKILL = "useReinforcementSkill";

// The tutorial battle on the headless host: the real control on a stand-in field, a stage file of
// no enemies, a role with two express skills, and a screen of the six guide tips, chained as the
// battle's layout chains them.
class RookieGuideBattleTest : public test::BattleViewFixture {
protected:
    // These ids tie the tables together: the unit row 20 names HIT as its plain attack and the two
    // express skills as its attack skills, and the role's record points to that row.
    static constexpr int ROLE_ROW = 20;
    static constexpr int HIT = 1;
    static constexpr int EXPRESS_1 = 3;
    static constexpr int EXPRESS_2 = 4;
    static constexpr int ENEMY_AI = 7;

    void SetUp() override {
        BattleViewFixture::SetUp();
        // The role is copied through the wire's format under the records' aliases, so they must be
        // registered before the battle makes its units. The teardown clears them again.
        registry().sendCommand<RegDataClassCommand>();
        fillTables();
        writeGuideScreen();
        writeStage();
        // The setup is copied before it is overwritten, since it belongs to the view class and
        // would otherwise stay changed for later tests.
        rookieKind = *BattleView::kindSetup(BattleType::ROOKIE);
        BattleView::setKindSetup(BattleType::ROOKIE,
                                 {&rt::classInfo<RookieControl>(),
                                  [] { return rt::Ref<BaseMapField>(rt::make<test::StandInField>()); },
                                  BattleView::Hud::Rookie});
        orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->startUp();
        guides = registry().fetchSingleton<RookieGuideModel>();
        // The skins written above must be loaded before this sprite can be built, and the tips
        // must be on the stage before the battle asks for its first step.
        steps = orvane::KUIManager::Instance().getSprite("KUI_Steps");
        stage().addChild(steps);
        showBattle(BattleType::ROOKIE);
        for (int i = 0; i < 30 && field()->loading.empty(); ++i)
            frames(1);
        startFight();
        // A borrowed pointer that is valid while the view keeps its control. The cast gives null
        // for a control of another kind, which the first test asserts against.
        control = dynamic_cast<RookieControl*>(view->battleCtrl());
    }
    // The raw pointer and the references are dropped before the view hides and lets the battle go.
    // The kind's setup and the aliases go back only after that, when no battle uses them, and the
    // skins are released last.
    void tearDownContent() override {
        if (steps->parent())
            steps->parent()->removeChild(*steps);
        steps->dispose();
        steps = nullptr;
        guides = nullptr;
        control = nullptr;
        buttons.clear();
        view->hide();
        // The victory's sound leaves the sound player and its cache behind.
        BGMnSE::Instance().dispose();
        orvane::GSoundManager::Instance().dispose();
        rt::SoundMixer::stopAll();
        BattleView::setKindSetup(BattleType::ROOKIE, rookieKind);
        rt::clearClassAliases();
        Calculator::release();
        guideSkins = nullptr;
        BattleViewFixture::tearDownContent();
    }

    void fillTables() {
        rt::Value fullPower = rt::Value::array({"1|0|0"});
        // The three skills differ by id alone, so a step can only tell them apart by which one the
        // role is casting.
        auto skillRow = [&](int id) {
            return record({{"id", id}, {"type", 1}, {"category", 1}, {"ratios", fullPower}});
        };
        fillTable<CSkillDBModel>(
            table({{"1", skillRow(HIT)}, {"3", skillRow(EXPRESS_1)}, {"4", skillRow(EXPRESS_2)}}));
        fillTable<CUnitDBModel>(table({
            {"20", record({{"id", ROLE_ROW},
                           {"attackSkill", HIT},
                           {"attatckSkills", rt::Value::array({EXPRESS_1, EXPRESS_2})},
                           {"moveSpeed", 10},
                           {"attackSlot", 500},
                           {"resource", "assets/res/units/none.bin"}})},
        }));
        Calculator::init();
        // The record lists no skills of its own. The express skills come from the unit row's
        // attack skills, which the rookie camp adds to its copy of the role when they are missing.
        auto role = rt::make<RoleVO>();
        role->id = 77;
        role->cunitId = ROLE_ROW;
        role->level = 10;
        role->body = 100;
        registry().fetchSingleton<MainModel>()->setCurrentRoleVO(role);
    }
    // An empty next leaves the tip unchained. So the control itself must ask for the walk, the
    // attack and the first skill, while the second skill's tip leads to the call and the call's to
    // the beast's skill.
    static rt::Ref<orvane::KUIGuideTipChildVO> tip(const std::string& step, const std::string& next = {}) {
        auto vo = child<orvane::KUIGuideTipChildVO>(step, "KUI_Tip", 100, 100);
        vo->data = step;
        vo->nextData = next;
        return vo;
    }
    void writeGuideScreen() {
        // The package is kept in a member so that the skins last as long as the tips made from
        // them.
        guideSkins =
            orvane::test::LayoutLibrary()
                .item("KUI_Tip",
                      spriteItem<orvane::KUIGuideTipLibItemVO>(
                          "KUI_Tip", {child<orvane::KUIImageChildVO>("arrowFlag", "Bmp_TipArrow"),
                                      child<orvane::KUILabelChildVO>("txtContent"),
                                      child<orvane::KUIImageChildVO>("focusFlag", "Bmp_TipFocus")}))
                .item("KUI_Steps",
                      spriteItem("KUI_Steps", {tip(DIR), tip(ATTACK), tip(SKILL_1), tip(SKILL_2, CALL),
                                               tip(CALL, BEAST_SKILL), tip(BEAST_SKILL)}))
                .item(RookieBattleOverWindow::LAYOUT, spriteItem(RookieBattleOverWindow::LAYOUT, {}))
                .picture("Bmp_TipArrow", 20, 20)
                .picture("Bmp_TipFocus", 40, 40)
                .load("guideSkins");
    }
    void writeStage() {
        // With no units in the stage file the field holds no enemy, so the battle is won as soon
        // as the second group has been called, unless a test adds an enemy.
        rt::Value stageFile = rt::Value::object();
        stageFile.set("mapName", "standIn");
        stageFile.set("units", rt::Value::array());
        writeFile(RookieControl::STAGE_URL, BattleDataFile::write("tutorial", stageFile));
    }

    // Gives an empty string when no guide is shown, so a comparison with "" means that no step is
    // open.
    std::string current() {
        rt::Ref<orvane::KUIGuideTip> shown = guides->currentGuide();
        return shown ? shown->data() : std::string();
    }
    PrimaryUnit& role() { return *control->userCamp()->primaryUnit(); }
    // Slots count from 0 in the AI's order. A missing slot throws from at() instead of reading
    // past the end.
    BaseSkill* express(std::size_t slot) { return role().ctrlAI()->expressSkills().at(slot).get(); }
    /// The role as the loop sees it on its next tick: where it stands and what it does.
    void roleIs(double x, int state, BaseSkill* casting = nullptr) {
        // The active skill is set on every call, so leaving it out also clears a cast from an
        // earlier step.
        role().setX(x);
        role().setState(state);
        role().setSkillActiving(casting);
    }
    void tick() { control->mainLoop(); }
    /// From the Ready-GO to the attack: the walk past 350 and the first attack.
    void walkAndAttack() {
        // The first tick asks for the attack, the second counts the walk, and the third, with the
        // role attacking, counts the attack. The role ends idle, so that later ticks do not see
        // the attack again.
        roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
        tick();
        tick();
        roleIs(RookieControl::GUIDE_START_X, UnitState::ATTACK);
        tick();
        roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    }
    /// Frames until the fly item has stopped or gone.
    void letTheFlyItemFly() {
        // Ends when the item has stopped before the role as well as when it has left the field.
        // The bound of 60 frames keeps a stuck item from hanging the test.
        for (int i = 0; i < 60 && (control->flyItemMovingIn() || control->flyItemMovingOut()); ++i)
            frames(1);
    }
    Reinforcement& callTheBeast() {
        // The called beast refers back to its button, so the button is kept in the list until the
        // teardown.
        auto button = rt::make<BattleUnitForCallItem>();
        auto beast = rt::make<UnitVO>();
        beast->id = 5;
        beast->cunitId = ROLE_ROW;
        beast->hp = 500;
        beast->level = 10;
        button->setData(rt::Value(beast));
        button->setHP(500, 500);
        control->userCamp()->callUnit(button.get());
        buttons.push_back(button);
        frames(1);
        return *control->userCamp()->reinforcement();
    }

    /// An enemy held back for the second group, which the beast's skill brings and which stands
    /// until the test ends.
    void anEnemyWaitsForTheSecondGroup() {
        // The entry's aiId points to this row, so the table is filled before the camp takes the
        // wave.
        fillTable<CAIDBModel>(table({{"7", record({{"id", ENEMY_AI}})}}));
        auto entry = rt::make<CampaignUnitVO>();
        entry->cunitId = ROLE_ROW;
        entry->hp = 500;
        entry->x = 900;
        entry->y = 640;
        entry->cwaveVO = rt::make<CWaveUnitVo>();
        entry->cwaveVO->aiId = ENEMY_AI;
        control->botsCamp()->createWaveUnits({entry});
    }

    RookieControl* control = nullptr;
    rt::Ref<RookieGuideModel> guides;
    rt::Ref<orvane::KUISprite> steps;
    rt::Ref<rt::Package> guideSkins;
    std::vector<rt::Ref<BattleUnitForCallItem>> buttons;
    BattleView::KindSetup rookieKind;
};

TEST_F(RookieGuideBattleTest, LeadsThePlayerStepByStepFromTheWalkToTheVictory) {
    ASSERT_TRUE(control);
    ASSERT_EQ(control->state(), RookieControl::STATE_FIGHTING);
    ASSERT_GE(role().ctrlAI()->expressSkills().size(), 2u);
    EXPECT_EQ(current(), DIR) << "the walk is asked for from the Ready-GO on";

    // Left of 350 nothing counts, however the player fights there.
    for (int state : {UnitState::IDLE, UnitState::ATTACK, UnitState::SKILL}) {
        roleIs(RookieControl::GUIDE_START_X - 1, state, state == UnitState::SKILL ? express(0) : nullptr);
        tick();
    }
    EXPECT_EQ(current(), DIR);
    EXPECT_FALSE(control->dirGuided() || control->attackGuided() || control->skill1Guided());

    // At 350 the attack is asked for at once, the walk counts on the next tick, and an attack only
    // on the tick after that.
    roleIs(RookieControl::GUIDE_START_X, UnitState::ATTACK);
    tick();
    EXPECT_EQ(current(), ATTACK);
    EXPECT_FALSE(control->dirGuided());
    tick();
    EXPECT_TRUE(control->dirGuided());
    EXPECT_FALSE(control->attackGuided());
    tick();
    EXPECT_TRUE(control->attackGuided());
    EXPECT_EQ(current(), "");

    // The attack sends the fly item in from x 1024, 100 px above the role, with the stick off.
    ASSERT_TRUE(control->flyItem());
    EXPECT_TRUE(control->flyItemMovingIn());
    EXPECT_EQ(control->flyItem()->y(), role().y() - RookieControl::FLY_ABOVE_ROLE);
    EXPECT_EQ(control->flyItem()->parent(), view->battleField()->topEffectsLayer());
    // The role stops attacking before the frames run, and from here on only the item moves.
    roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    letTheFlyItemFly();
    EXPECT_EQ(current(), SKILL_1) << "the item has stopped before the role";
    // The item advances FLY_IN_SPEED at a time and stops at the first place that is not right of
    // the stopping distance. It may overshoot by less than one step, which gives this window of
    // one step's width.
    EXPECT_LE(control->flyItem()->x(), role().x() + RookieControl::FLY_STOP_BEFORE_ROLE);
    EXPECT_GT(control->flyItem()->x(),
              role().x() + RookieControl::FLY_STOP_BEFORE_ROLE - RookieControl::FLY_IN_SPEED);

    // The first skill sends it out and asks for the second.
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(0));
    tick();
    EXPECT_TRUE(control->skill1Guided());
    EXPECT_EQ(current(), SKILL_2);
    EXPECT_TRUE(control->flyItemMovingOut());
    letTheFlyItemFly();
    EXPECT_FALSE(control->flyItem()) << "it has flown out of the field";

    // The second skill; the call follows it, and the beast's skill the call.
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(1));
    tick();
    EXPECT_TRUE(control->skill2Guided());
    // The call is reached through the tip's own chain, which takes a frame, whereas the control
    // asked for the second skill within the tick itself.
    frames(1);
    EXPECT_EQ(current(), CALL);
    Reinforcement& beast = callTheBeast();
    frames(1);
    EXPECT_EQ(current(), BEAST_SKILL);

    // A tick ends at the role's own attack or skill before it looks at the beast, so the role must
    // be free for the beast's skill to count.
    roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    beast.setState(UnitState::SKILL);
    // This tick counts the beast's skill and brings the second group. Victory is judged on the
    // tick after it, even though the group is empty.
    tick();
    EXPECT_TRUE(control->reinforcementSkillGuided());
    EXPECT_EQ(current(), "");
    EXPECT_EQ(control->state(), RookieControl::STATE_FIGHTING) << "the second group has just come";
    tick();
    EXPECT_EQ(control->state(), RookieControl::STATE_OVER) << "no enemy is left of either group";
    EXPECT_TRUE(registry().fetchView<RookieBattleOverWindow>()->isShow());
}

// The first skill cast before the fly item has arrived ends the item's coming and its step; the
// item's arrival, however late, must not ask for that step again, since nothing would end it.
TEST_F(RookieGuideBattleTest, AFirstSkillCastBeforeTheFlyItemArrivesLeavesNoStepThatCannotEnd) {
    walkAndAttack();
    ASSERT_TRUE(control->flyItemMovingIn());
    // Two frames leave the item on its way in, so the cast meets it in flight.
    frames(2);
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(0));
    tick();
    roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    EXPECT_TRUE(control->skill1Guided());
    EXPECT_FALSE(control->flyItemMovingIn());
    EXPECT_EQ(current(), SKILL_2);
    // As many frames as the longest flight that the tests wait for, so a late arrival would have
    // shown itself by now.
    frames(60);
    EXPECT_EQ(current(), SKILL_2);
    EXPECT_FALSE(control->flyItem());
}

// Cast before the attack, the first skill leaves the item that the attack sends nothing to do.
TEST_F(RookieGuideBattleTest, AFirstSkillCastBeforeTheAttackNeedsNoFlyItem) {
    roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    // Two ticks with an idle role ask for the attack and count the walk, and leave the attack
    // open.
    tick();
    tick();
    ASSERT_EQ(current(), ATTACK);
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(0));
    tick();
    EXPECT_TRUE(control->skill1Guided());
    EXPECT_EQ(current(), ATTACK) << "the attack stays asked for";
    roleIs(RookieControl::GUIDE_START_X, UnitState::ATTACK);
    tick();
    EXPECT_TRUE(control->attackGuided());
    EXPECT_FALSE(control->flyItem());
    // The first skill is done already, so the attack leads past its step to the second.
    EXPECT_EQ(current(), SKILL_2);
}

TEST_F(RookieGuideBattleTest, TheSecondSkillCastFirstCompletesOnlyItsOwnStep) {
    walkAndAttack();
    letTheFlyItemFly();
    ASSERT_EQ(current(), SKILL_1);
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(1));
    tick();
    EXPECT_TRUE(control->skill2Guided());
    EXPECT_FALSE(control->skill1Guided());
    EXPECT_EQ(current(), SKILL_1);
    // These frames would show an item that leaves by itself after the wrong skill.
    frames(24);
    EXPECT_TRUE(control->flyItem()) << "the item waits for the first skill";
    EXPECT_FALSE(control->flyItemMovingOut());

    // The second skill's step is over: the first leads on to the call.
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(0));
    tick();
    EXPECT_TRUE(control->skill1Guided());
    EXPECT_EQ(current(), CALL);
    EXPECT_TRUE(control->flyItemMovingOut());
}

// The beast may be called, and its skill cast, before the steps that ask for them come: each such
// step passes on the next tick, for the portrait of a beast in the field takes no press and the skill
// is not cast twice, and a step that stayed would hold every touch, the attack's among them.
class RookieGuideBattleDoneEarlyTest : public RookieGuideBattleTest,
                                       public ::testing::WithParamInterface<bool> {};

// With false only the call comes early; with true the beast's skill does too, and both of the last
// steps must then pass without any further act of the player.
TEST_P(RookieGuideBattleDoneEarlyTest, StepsForWhatThePlayerHasDoneAlreadyPassAtOnce) {
    const bool beastSkillCast = GetParam();
    walkAndAttack();
    letTheFlyItemFly();
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(0));
    tick();
    ASSERT_EQ(current(), SKILL_2);
    Reinforcement& beast = callTheBeast();
    EXPECT_EQ(current(), SKILL_2) << "a call before its step ends nothing";
    if (beastSkillCast) {
        // Without this enemy the tick after the beast's skill would find both groups empty and end
        // the battle while steps were still open.
        anEnemyWaitsForTheSecondGroup();
        roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
        beast.setState(UnitState::SKILL);
        tick();
        ASSERT_TRUE(control->reinforcementSkillGuided());
        // The beast goes back to idle, so its step can later pass only because the skill is
        // remembered as done.
        beast.setState(UnitState::IDLE);
    }
    roleIs(RookieControl::GUIDE_START_X, UnitState::SKILL, express(1));
    tick();
    frames(1);
    ASSERT_EQ(current(), CALL) << "the second skill's step leads on to the call";
    // The role stands 100 px left of where the walk, the attack and the skills begin to count,
    // which must not hold back a call that is done.
    roleIs(RookieControl::GUIDE_START_X - 100, UnitState::IDLE);
    tick();
    frames(1);
    if (!beastSkillCast) {
        EXPECT_EQ(current(), BEAST_SKILL) << "the call is done, wherever the role stands";
        roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
        beast.setState(UnitState::SKILL);
    }
    // In the false case this tick counts the beast's skill; in the true case it passes a step that
    // is already done.
    tick();
    frames(1);
    EXPECT_EQ(current(), "") << "no step holds the touches";
    EXPECT_TRUE(control->reinforcementSkillGuided());
    tick();
    // One more tick judges the end. In the true case the enemy held back for the second group
    // still stands, so the fight goes on; in the false case no enemy was ever added, and the
    // battle is over.
    EXPECT_EQ(control->state(), beastSkillCast ? RookieControl::STATE_FIGHTING : RookieControl::STATE_OVER);
}

INSTANTIATE_TEST_SUITE_P(BeastCalledEarly, RookieGuideBattleDoneEarlyTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The names complete the suite's prefix, so a failure reads as the
                             // beast called early only, or called early with its skill cast too.
                             return info.param ? "AndItsSkillCast" : "Only";
                         });

TEST_F(RookieGuideBattleTest, TheSecondGroupComesWithTheBeastsSkillAloneWhileTheRoleIsFree) {
    roleIs(RookieControl::GUIDE_START_X, UnitState::IDLE);
    // The two ticks at the starting line get the walk counted, so the role's attack and skill are
    // judged in the loop below.
    tick();
    tick();
    Reinforcement& beast = callTheBeast();
    beast.setState(UnitState::SKILL);
    // The cast here is the second express skill, not the first, so the first skill's step is still
    // open for the check at the end.
    for (int state : {UnitState::ATTACK, UnitState::SKILL}) {
        roleIs(RookieControl::GUIDE_START_X, state, state == UnitState::SKILL ? express(1) : nullptr);
        tick();
        EXPECT_FALSE(control->reinforcementSkillGuided()) << "the tick ends on the role's " << state;
    }
    // Running counts as free, just as standing idle does in the other tests.
    roleIs(RookieControl::GUIDE_START_X, UnitState::RUN);
    tick();
    EXPECT_TRUE(control->reinforcementSkillGuided()) << "with the skill steps still open";
    EXPECT_FALSE(control->skill1Guided());
    tick();
    EXPECT_EQ(control->state(), RookieControl::STATE_OVER);
}

TEST_F(RookieGuideBattleTest, AFallenRoleGetsUpAgainAndTheLessonGoesOn) {
    walkAndAttack();
    PrimaryUnit& fallen = role();
    // The damage equals all the HP he has left, so this one blow must fell him.
    fallen.hurt(fallen.hp(), 0, nullptr, false, false, false);
    ASSERT_EQ(fallen.state(), UnitState::DEAD);
    // Waits only as long as he lies dead, for at most 48 frames. The reference is taken before the
    // fall, so the checks below also show that the same unit gets up and no new one replaces him.
    for (int i = 0; i < 48 && fallen.state() == UnitState::DEAD; ++i)
        frames(1);
    EXPECT_NE(fallen.state(), UnitState::DEAD);
    EXPECT_EQ(fallen.hp(), fallen.hpTotal());
    EXPECT_TRUE(fallen.parent()) << "back on the field";
    EXPECT_EQ(control->state(), RookieControl::STATE_FIGHTING);
    EXPECT_TRUE(control->attackGuided()) << "the steps done stay done";
}

TEST_F(RookieGuideBattleTest, TheTutorialCannotBeLeftNorBoughtBack) {
    // Both requests come in the middle of the fight, and neither may change the battle's state or
    // hide the view.
    control->forceEndGame();
    control->revive();
    EXPECT_EQ(control->state(), RookieControl::STATE_FIGHTING);
    EXPECT_TRUE(view->isShow());
    EXPECT_FALSE(view->bnExit->visible());
    EXPECT_FALSE(view->bnAutoFight->visible());
    // The left limit is moved in by STICK_CLEARANCE from the field's start, while the right one
    // stays at 1536.
    EXPECT_EQ(control->getBattleLeft(), RookieControl::STICK_CLEARANCE);
    EXPECT_EQ(control->getBattleRight(), 1536);
}

} // namespace
} // namespace game
