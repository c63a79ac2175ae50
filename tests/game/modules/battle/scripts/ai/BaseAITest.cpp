#include <gtest/gtest.h>

#include <algorithm>

#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/main/model/MainModel.h"
#include "runtime/bytes/ByteArray.h"
#include "tests/game/modules/battle/scripts/ai/BattleAIFixture.h"

namespace game {
namespace {

class BaseAITest : public test::BattleAIFixture {
protected:
    /// A list whose stares and saunters last long enough to see what was chosen.
    static rt::Ref<CAIVo> waiting() { return aiRow({"100:100000", "0", "0"}); }
    /// Settings of the normal attack whose box starts 20 px ahead of the feet and reaches 110.
    void useABoxAheadOfTheFeet() {
        rt::Value settings = rt::Value::object();
        settings.set(std::to_string(HIT), rt::Value::object()
                                              .set("activeX", 30)
                                              .set("left", 10)
                                              .set("right", 80)
                                              .set("top", 50)
                                              .set("bottom", 50));
        auto file = rt::make<rt::ByteArray>();
        file->writeUTF("header");
        file->writeObject(settings);
        registry().fetchSingleton<MainModel>()->readSkillConfig(file->bytes());
    }
};

TEST_F(BaseAITest, ChoosesByTheRunningSumOfTheWeights) {
    struct Case {
        std::vector<std::string> list;
        int r;
        int chosen;
    };
    const Case cases[] = {
        {{"0:0", "0:0", "100"}, 0, BaseAI::CHOICE_STARE},
        {{"0:0", "0:0", "100"}, 1, BaseAI::CHOICE_SEARCH},
        {{"0:0", "0:0", "100"}, 99, BaseAI::CHOICE_SEARCH},
        {{"30", "30", "40"}, 30, BaseAI::CHOICE_STARE},
        {{"30", "30", "40"}, 31, BaseAI::CHOICE_SAUNTER},
        {{"30", "30", "40"}, 60, BaseAI::CHOICE_SAUNTER},
        {{"30", "30", "40"}, 61, BaseAI::CHOICE_SEARCH},
        {{"20:500", "20:1000", "10:800"}, 20, BaseAI::CHOICE_STARE},
        {{"20:500", "20:1000", "10:800"}, 21, BaseAI::CHOICE_SAUNTER},
        {{"20:500", "20:1000", "10:800"}, 50, BaseAI::CHOICE_SEARCH},
        // Past every weight: the stare, for the third entry's value.
        {{"20:500", "20:1000", "10:800"}, 51, BaseAI::CHOICE_STARE},
        {{"20:500", "20:1000", "10:800"}, 99, BaseAI::CHOICE_STARE},
        // An unreadable weight sets the sum back to 0 at its entry.
        {{"many", "30", "70"}, 0, BaseAI::CHOICE_STARE},
        {{"many", "30", "70"}, 30, BaseAI::CHOICE_SAUNTER},
        {{"many", "30", "70"}, 31, BaseAI::CHOICE_SEARCH},
        {{"50", "50"}, 10, BaseAI::NO_CHOICE},
    };
    rt::Ref<test::OpenBot> unit = fighter(*mine, Stats{}, waiting());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.front() + " at " + std::to_string(c.r));
        seedPercent(c.r);
        EXPECT_EQ(unit->ai()._chooseWhatToDo(listOf(c.list)), c.chosen);
    }
}

TEST_F(BaseAITest, PicksItsTargetBySearchTypeTheTauntTargetFirst) {
    // From x 500: near at 100 px with 900 HP, middle at 300 px and far at 600 px with 500 HP
    // each, and a dead one nearer than all.
    auto enemy = [&](double x, int hp) {
        Stats stats;
        stats.x = x;
        stats.hp = hp;
        return fighter(*theirs, stats, waiting());
    };
    rt::Ref<test::OpenBot> middle = enemy(800, 500);
    rt::Ref<test::OpenBot> near = enemy(600, 900);
    rt::Ref<test::OpenBot> far = enemy(1100, 500);
    rt::Ref<test::OpenBot> dead = enemy(520, 1);
    dead->hurt(1, 0, nullptr, false, false, false);
    ASSERT_EQ(dead->state(), UnitState::DEAD);
    struct Case {
        int searchingType;
        Unit* target;
    };
    const Case cases[] = {
        {BaseAI::SEARCH_NEAREST, near.get()},
        {BaseAI::SEARCH_FARTHEST, far.get()},
        // A tie on the least HP goes to the first in the list.
        {BaseAI::SEARCH_LEAST_HP, middle.get()},
        {BaseAI::SEARCH_MOST_HP, near.get()},
        // No role in this battle.
        {BaseAI::SEARCH_ROLE, nullptr},
        {9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.searchingType);
        rt::Ref<test::OpenBot> unit = fighter(*mine, Stats{}, aiRow({"0", "0", "100"}, c.searchingType));
        EXPECT_EQ(unit->ai()._getMatchEnemy(), c.target);
        unit->ai().setFirstTarget(far.get());
        EXPECT_EQ(unit->ai()._getMatchEnemy(), far.get());
        unit->ai().setFirstTarget(dead.get());
        EXPECT_EQ(unit->ai()._getMatchEnemy(), c.target);
        EXPECT_EQ(unit->ai().firstTarget(), nullptr);
    }
}

TEST_F(BaseAITest, ADeadUnitChoosesNothing) {
    Stats weak;
    weak.hp = 1;
    rt::Ref<test::OpenBot> unit = fighter(*mine, weak, waiting());
    rt::Ref<test::OpenBot> enemy = fighter(*theirs, Stats{});
    seedDraws({{0, 0.5}, {0.9, 1}});
    enemy->ctrlAI()->hurtTarget(unit.get(), enemy->skillAttack().get(), 0);
    ASSERT_EQ(unit->state(), UnitState::DEAD);
    EXPECT_EQ(unit->ai()._chooseWhatToDo(listOf({"0", "0", "100"})), BaseAI::NO_CHOICE);
}

TEST_F(BaseAITest, ARunLimitedTo100MsMovesOnFiveFramesAndIsLostOnTheSixth) {
    rt::Ref<CAIVo> row = aiRow();
    row->trackTime = 100;
    row->onTrackLost = listOf({"100:100000", "0", "0"});
    Stats here;
    here.x = 100;
    Stats far;
    far.x = 1200;
    rt::Ref<test::OpenBot> unit = fighter(*mine, here, row);
    fighter(*theirs, far, waiting());
    unit->ctrlAI()->startUp();
    ASSERT_EQ(unit->state(), UnitState::RUN);
    int moves = 0;
    double x = unit->x();
    for (int i = 0; i < 10; ++i) {
        frames(1);
        if (unit->x() != x)
            ++moves;
        x = unit->x();
    }
    EXPECT_EQ(moves, BaseAI::framesOf(100));
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
}

TEST_F(BaseAITest, ASaunterOf1000MsMovesOn42FramesAndEndsOnThe43rd) {
    rt::Ref<CAIVo> row = waiting();
    row->onStart = listOf({"0", "100:1000", "0"});
    rt::Ref<test::OpenBot> unit = fighter(*mine, Stats{}, row);
    unit->ctrlAI()->startUp();
    ASSERT_EQ(unit->state(), UnitState::RUN);
    int moves = 0;
    double x = unit->x();
    double y = unit->y();
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (unit->x() != x || unit->y() != y)
            ++moves;
        x = unit->x();
        y = unit->y();
    }
    EXPECT_EQ(moves, BaseAI::framesOf(1000));
    EXPECT_EQ(moves, 42);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
}

TEST_F(BaseAITest, AnEnemyInReachIsAttackedUntilItDies) {
    Stats weak;
    weak.x = 550;
    weak.hp = 1500;
    weak.defenseP = 0;
    rt::Ref<test::OpenBot> unit = fighter(*mine, Stats{});
    rt::Ref<test::OpenBot> enemy = fighter(*theirs, weak, waiting());
    unit->ctrlAI()->startUp();
    EXPECT_EQ(unit->state(), UnitState::ATTACK);
    frames(24 * 5);
    EXPECT_EQ(enemy->state(), UnitState::DEAD);
}

TEST_F(BaseAITest, ASearchOfAnEmptySideLooksAgainOnceThereAreEnemies) {
    Stats here;
    here.x = 100;
    rt::Ref<test::OpenBot> unit = fighter(*mine, here);
    unit->ctrlAI()->startUp();
    frames(24);
    EXPECT_EQ(unit->x(), 100);
    Stats later;
    later.x = 700;
    fighter(*theirs, later, waiting());
    frames(24);
    EXPECT_GT(unit->x(), 100);
}

TEST_F(BaseAITest, AnAutomaticSkillThatCannotStartLeavesTheNormalAttackGoingOn) {
    rt::Ref<CAIVo> row = aiRow();
    row->autoSkillTime = 1;
    Stats caster;
    caster.skills = {EXPRESS};
    Stats enemy;
    enemy.x = 550;
    enemy.defenseP = 999;
    rt::Ref<test::OpenBot> unit = fighter(*mine, caster, row);
    rt::Ref<test::OpenBot> target = fighter(*theirs, enemy, waiting());
    ASSERT_EQ(unit->ctrlAI()->expressSkills().size(), 1u);
    // Moved by a skill, the unit cannot start another one.
    unit->setIsTranslating(true);
    unit->ctrlAI()->startUp();
    frames(24 * 2);
    int afterTheSkillWasDue = target->hp();
    frames(24 * 3);
    EXPECT_LT(target->hp(), afterTheSkillWasDue);
}

TEST_F(BaseAITest, PausingStopsTheCycleAndResumingTakesItUpAgain) {
    Stats weak;
    weak.x = 550;
    weak.defenseP = 999;
    rt::Ref<test::OpenBot> unit = fighter(*mine, Stats{});
    rt::Ref<test::OpenBot> enemy = fighter(*theirs, weak, waiting());
    unit->ctrlAI()->startUp();
    unit->ctrlAI()->setPaused(true);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    int before = enemy->hp();
    frames(24 * 2);
    EXPECT_EQ(enemy->hp(), before);
    unit->ctrlAI()->setPaused(false);
    frames(24 * 2);
    EXPECT_LT(enemy->hp(), before);
}

// The battle pauses every fighter when it stops, a fighter in the middle of a skill too. Its clip
// is set back to standing, which runs the skill's end; nothing that end starts goes on while the
// fighter is paused: it stays where it stands.
TEST_F(BaseAITest, AFighterPausedInTheMiddleOfASkillStaysWhereItStands) {
    // The fighters' clip: standing, a long skill running on into standing, and running.
    std::vector<orvane::test::FramePlan> plan(16);
    plan[0].label = BaseAI::IDLE_LABEL;
    plan[1].script = "gotoAndPlay";
    plan[1].argument = BaseAI::IDLE_LABEL;
    plan[2].label = std::string(BaseAI::SKILL_LABEL) + "1";
    plan[12].script = "gotoAndPlay";
    plan[12].argument = BaseAI::IDLE_LABEL;
    plan[13].label = "rush";
    plan[14].script = "gotoAndPlay";
    plan[14].argument = "rush";
    writeFile("assets/res/units/none.bin", package("Fighter", document("Bmpd_7_Fighter", plan)));
    Stats caster;
    caster.skills = {EXPRESS};
    Stats farAway;
    farAway.x = 1200;
    rt::Ref<test::OpenBot> unit = fighter(*mine, caster);
    fighter(*theirs, farAway, waiting());
    frames(2);
    ASSERT_TRUE(unit->ctrlAI()->doExpressSkill(0));
    unit->ctrlAI()->setPaused(true);
    const double x = unit->x();
    for (int frame = 0; frame < 24 * 2; ++frame) {
        frames(1);
        ASSERT_EQ(unit->x(), x) << "after " << frame << " frames";
        ASSERT_EQ(unit->state(), UnitState::IDLE) << "after " << frame << " frames";
    }
}

TEST_F(BaseAITest, AHitStandingTurnsOrSendsTheUnitAtItsAttackerAsItsRecordSays) {
    struct Case {
        int hitOnAttack;
        int face;
        int state;
    };
    // The hit reaction has put the unit into HIT before its AI reacts, paused.
    const Case cases[] = {
        {BaseAI::HIT_FACE, Unit::FACE_LEFT, UnitState::HIT},
        {BaseAI::HIT_RUN_TO, Unit::FACE_LEFT, UnitState::RUN},
        {BaseAI::HIT_AVOID, Unit::FACE_RIGHT, UnitState::HIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitOnAttack);
        rt::Ref<CAIVo> row = waiting();
        row->hitOnAttack = c.hitOnAttack;
        Stats target;
        target.crit = 0;
        Stats attacker;
        attacker.x = 100;
        attacker.agility = 300;
        attacker.crit = 0;
        rt::Ref<test::OpenBot> unit = fighter(*mine, target, row);
        rt::Ref<test::OpenBot> hitter = fighter(*theirs, attacker, waiting());
        hitter->ctrlAI()->hurtTarget(unit.get(), hitter->skillAttack().get(), 0);
        EXPECT_EQ(unit->face(), c.face);
        EXPECT_EQ(unit->state(), c.state);
        EXPECT_TRUE(unit->ctrlAI()->paused());
        freshCamps();
    }
}

TEST_F(BaseAITest, AnAttackBegunWhilePausedDoesNotGoOnAfterADeathAndARevive) {
    // Hit while standing, the unit runs at its attacker and strikes back at once, while its AI
    // is paused by the hit; the attacker then kills it before the end of that attack.
    rt::Ref<CAIVo> row = waiting();
    row->hitOnAttack = BaseAI::HIT_RUN_TO;
    Stats fragile;
    fragile.hp = 700;
    fragile.crit = 0;
    Stats sure;
    sure.x = 550;
    sure.face = -1;
    sure.agility = 300;
    sure.crit = 0;
    rt::Ref<test::OpenBot> unit = fighter(*mine, fragile, row);
    rt::Ref<test::OpenBot> attacker = fighter(*theirs, sure, waiting());
    attacker->ctrlAI()->hurtTarget(unit.get(), attacker->skillAttack().get(), 0);
    ASSERT_EQ(unit->state(), UnitState::ATTACK);
    attacker->ctrlAI()->hurtTarget(unit.get(), attacker->skillAttack().get(), 0);
    ASSERT_EQ(unit->state(), UnitState::DEAD);
    int hp = attacker->hp();
    // Revived and resumed, the unit only does what its lists say: it stands.
    unit->setState(UnitState::IDLE);
    unit->ctrlAI()->setPaused(false);
    frames(24 * 2);
    EXPECT_EQ(attacker->hp(), hp);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
}

// A melee box that starts ahead of the feet cannot reach a target on the unit's own x. Two such
// fighters standing one above the other must part to strike, not chase each other's aim point up
// or down the screen for good.
TEST_F(BaseAITest, FightersOnOneXWhoseBoxStartsAheadStepApartAndStrikeOnTheRoad) {
    useABoxAheadOfTheFeet();
    const int mapHeight = BattleView::mapHeight();
    BattleView::setMapHeight(BaseMapField::MAP_HEIGHT);
    Stats upper;
    upper.y = 600;
    Stats lower;
    lower.y = 626;
    rt::Ref<test::OpenBot> one = fighter(*mine, upper);
    rt::Ref<test::OpenBot> other = fighter(*theirs, lower);
    one->ctrlAI()->startUp();
    other->ctrlAI()->startUp();
    double top = std::min(one->y(), other->y());
    double bottom = std::max(one->y(), other->y());
    for (int i = 0; i < 24 * 10; ++i) {
        frames(1);
        top = std::min({top, one->y(), other->y()});
        bottom = std::max({bottom, one->y(), other->y()});
    }
    EXPECT_LT(one->hp() + other->hp(), one->hpTotal() + other->hpTotal()) << "somebody struck";
    EXPECT_GE(top, BaseMapField::ROAD_TOP);
    EXPECT_LE(bottom, BaseMapField::MAP_HEIGHT);
    BattleView::setMapHeight(mapHeight);
}

/// The base battle area, 0 to 1536, both ends outside.
class BaseAreaControl : public BaseBattleControl {
    RT_CLASS(BaseAreaControl, BaseBattleControl, "game.test")
};

// A run makes for the side of its target from which the normal attack reaches it, unless that
// point lies outside the battle area: the runner would stand there for good, neither striking
// nor struck. It goes round to the other side then.
TEST_F(BaseAITest, ARunAimsAtTheTargetsSideThatLiesInsideTheBattleArea) {
    useABoxAheadOfTheFeet();
    // The box reaches from 20 to 110 px ahead: a run ends 65 px from its target.
    struct Case {
        double runner;
        double target;
        double aim;
    };
    const Case cases[] = {
        {1000, 1200, 1135},
        {1400, 1200, 1265},
        // Near the right edge from the right, and near the left edge from the left: round.
        {1530, 1500, 1435},
        {10, 40, 105},
        // On the edge's side of a target in the middle, the own side.
        {1530, 1400, 1465},
    };
    auto control = rt::make<BaseAreaControl>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.runner) + " to " + std::to_string(c.target));
        freshCamps();
        Stats runner;
        runner.x = c.runner;
        Stats target;
        target.x = c.target;
        rt::Ref<test::OpenBot> unit = fighter(*mine, runner, waiting());
        rt::Ref<test::OpenBot> aimedAt = fighter(*theirs, target, waiting());
        unit->ai().setControl(control.get());
        EXPECT_EQ(unit->ai().strikingX(*aimedAt), c.aim);
    }
    control->dispose();
}

TEST_F(BaseAITest, ARunAimedAboveATargetOnTheRoadsTopEdgeStaysOnTheRoad) {
    const int mapHeight = BattleView::mapHeight();
    BattleView::setMapHeight(BaseMapField::MAP_HEIGHT);
    Stats runner;
    runner.x = 100;
    runner.y = BaseMapField::ROAD_TOP + 2;
    Stats edge;
    edge.x = 700;
    edge.y = BaseMapField::ROAD_TOP;
    rt::Ref<test::OpenBot> unit = fighter(*mine, runner);
    fighter(*theirs, edge, waiting());
    // The choice falls on the search; the run aims 40 px above the target.
    seedDraws({{0.5, 1}, {0.9, 1}});
    unit->ctrlAI()->startUp();
    ASSERT_EQ(unit->state(), UnitState::RUN);
    double top = unit->y();
    for (int i = 0; i < 24 * 3; ++i) {
        frames(1);
        top = std::min(top, unit->y());
    }
    EXPECT_GT(unit->x(), runner.x) << "it ran";
    EXPECT_GE(top, BaseMapField::ROAD_TOP);
    BattleView::setMapHeight(mapHeight);
}

} // namespace
} // namespace game
