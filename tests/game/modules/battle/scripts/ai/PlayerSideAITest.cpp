/*
 * Drives the player's role, his reinforcement beasts and the arena role through their AIs, and
 * checks the resulting position, state, MP and skill order. Most tests call an AI method directly
 * and read the result at once; those about combos, cooldowns and walks step the battle frame by
 * frame. PlayerSideFixture supplies the role, the camps and the ground line. Tests that go through
 * several cases dispose of the role after each one and clear role_ before asking for the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "game/common/components/QBubbleText.h"
#include "game/modules/battle/scripts/ai/ArenaRoleAI.h"
#include "game/modules/battle/scripts/ai/ReinforcementAI.h"
#include "game/modules/battle/scripts/ai/UserUnitAI.h"
#include "game/modules/battle/scripts/skill/IMultiPhaseSkill.h"
#include "game/modules/battle/scripts/skill/MultiPhaseNearHitSkill.h"
#include "game/modules/battle/scripts/skill/RushCollideSkill.h"
#include "game/modules/battle/scripts/skill/WhirlwindSkill.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "tests/game/modules/battle/scripts/ai/PlayerSideFixture.h"

namespace game {
namespace {

using test::PlayerSideFixture;
using test::TestRole;

class PlayerSideAITest : public PlayerSideFixture {
protected:
    // The cast to a reference throws if the attack skill has no phases, so a wrong skill set fails
    // the test instead of giving a false phase.
    int phaseOf(TestRole& unit) {
        return dynamic_cast<IMultiPhaseSkill&>(*unit.ai().attackSkill()).activePhase();
    }
    /// The phases struck while the role attacks, pressing every `every` frames (0: once).
    std::set<int> attackFor(TestRole& unit, int frameCount, int every) {
        std::set<int> phases;
        unit.ai().manualAttack();
        // frameCount is only an upper limit, as the loop also ends when the role leaves the
        // attack. The phase is read after each frame and before the next press, and the set drops
        // repeats.
        for (int i = 1; i <= frameCount && unit.state() == UnitState::ATTACK; ++i) {
            frames(1);
            phases.insert(phaseOf(unit));
            if (every > 0 && i % every == 0)
                unit.ai().manualAttack();
        }
        return phases;
    }
};

TEST_F(PlayerSideAITest, TheSwordsmanTakesHisSkillSetFromTheClient) {
    TestRole& unit = role();
    BaseAI& ai = unit.ai();
    EXPECT_TRUE(dynamic_cast<MultiPhaseNearHitSkill*>(ai.attackSkill()));
    // An ASSERT, because the lines below index all four skills.
    ASSERT_EQ(ai.expressSkills().size(), 4u);
    EXPECT_TRUE(dynamic_cast<RushCollideSkill*>(ai.expressSkills()[0].get()));
    EXPECT_TRUE(dynamic_cast<CurrentPlaceSkill*>(ai.expressSkills()[1].get()));
    auto* whirlwind = dynamic_cast<WhirlwindSkill*>(ai.expressSkills()[2].get());
    ASSERT_TRUE(whirlwind);
    EXPECT_TRUE(whirlwind->skillWithMove());
    // This is the box's reach ahead of the caster in pixels. The long cleave has 450, and the
    // combo's last phase 260 against 210 for the phases before it.
    EXPECT_EQ(ai.expressSkills()[3]->cfgSkill()->right, 450);
    EXPECT_EQ(ai.attackSkill()->cfgSkill()->phases.at(3)->right, 260);
}

TEST_F(PlayerSideAITest, ASinglePressEndsTheComboAtTheFirstPhaseEndAfterTheSlot) {
    TestRole& unit = role();
    std::set<int> phases = attackFor(unit, 60, 0);
    EXPECT_EQ(phases, (std::set<int>{0}));
    // The idle state shows that the combo ended by itself and was not merely cut off by the limit
    // of 60 frames.
    EXPECT_EQ(unit.state(), UnitState::IDLE);
}

TEST_F(PlayerSideAITest, PressesWithinTheSlotCarryTheComboThroughItsFourPhases) {
    TestRole& unit = role();
    // Every four frames is about 167 ms, inside the 200 ms slot.
    std::set<int> phases = attackFor(unit, 33, 4);
    EXPECT_EQ(phases, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(PlayerSideAITest, TheStickMovesTheRoleAtItsOwnSpeedWithinTheRoadAndTheBattleArea) {
    struct Case {
        const char* name;
        double radian;
        double x, y;
        double toX, toY;
    };
    const double up = -std::numbers::pi / 2;
    const double down = std::numbers::pi / 2;
    // A full step is 10 px. On the y axis a step is shortened to the limit: 472 would become 462
    // but stops at 468, and 765 would become 775 but stops at 768. At the right edge the step is
    // dropped whole, so x stays at 2995.
    for (const Case& c : {
             Case{"right", 0, 1000, 600, 1010, 600},
             Case{"up", up, 1000, 600, 1000, 590},
             Case{"up at the road's top", up, 1000, 472, 1000, 468},
             Case{"down at the map's foot", down, 1000, 765, 1000, 768},
             Case{"right against the battle area's edge", 0, 2995, 600, 2995, 600},
         }) {
        TestRole& unit = role(500, c.x, c.y);
        // The stick's distance does not set the speed.
        unit.ai().moveBy(12, c.radian);
        EXPECT_EQ(unit.x(), c.toX) << c.name;
        EXPECT_EQ(unit.y(), c.toY) << c.name;
        EXPECT_EQ(unit.state(), UnitState::RUN) << c.name;
        // The facing follows the real change of x. A step that leaves x as it was turns the role
        // left, even when the stick points right against the edge.
        if (c.toX == c.x) {
            EXPECT_EQ(unit.face(), Unit::FACE_LEFT) << c.name;
        }
        // A distance of 0 stands for the released stick and ends the run.
        unit.ai().moveBy(0, c.radian);
        EXPECT_EQ(unit.state(), UnitState::IDLE) << c.name;
        role_->dispose();
        role_ = nullptr;
        frames(1);
    }
}

TEST_F(PlayerSideAITest, DuringASkillTheStickMovesTheRoleOnlyThroughASkillWithMove) {
    TestRole& unit = role();
    // The swordsman's third skill, the whirlwind, takes him along.
    ASSERT_TRUE(unit.ai().doExpressSkill(2));
    unit.ai().moveBy(45, 0);
    EXPECT_EQ(unit.x(), 1000 + ROLE_SPEED);
    // The step must not replace the skill with a run.
    EXPECT_EQ(unit.state(), UnitState::SKILL);
    // His second holds him in place and does not let him turn.
    unit.setState(UnitState::IDLE, false);
    // The stick now points left, so both an unchanged x and an unchanged facing are needed to show
    // that it was ignored.
    ASSERT_TRUE(unit.ai().doExpressSkill(1));
    unit.ai().moveBy(45, std::numbers::pi);
    EXPECT_EQ(unit.x(), 1000 + ROLE_SPEED);
    EXPECT_EQ(unit.face(), Unit::FACE_RIGHT);
}

TEST_F(PlayerSideAITest, InAutoFightTheStickAndTheAttackButtonDoNothing) {
    TestRole& unit = role();
    unit.ai().setAutoFighting(true);
    unit.ai().moveBy(45, 0);
    unit.ai().manualAttack();
    EXPECT_EQ(unit.x(), 1000);
    EXPECT_NE(unit.state(), UnitState::ATTACK);
}

TEST_F(PlayerSideAITest, ThePlayersSkillsCostMPAndAShortfallShowsOneBubbleASecond) {
    TestRole& unit = role(15);
    EXPECT_TRUE(unit.ai().doExpressSkill(1));
    // The skill costs 10 MP, which leaves 5 of the 15, too few for the next one.
    EXPECT_EQ(unit.mp(), 5);
    EXPECT_EQ(unit.state(), UnitState::SKILL);
    unit.setState(UnitState::IDLE, false);
    // No frame passes between the two refusals, so they fall within the same second and share one
    // bubble.
    EXPECT_FALSE(unit.ai().doExpressSkill(2));
    EXPECT_FALSE(unit.ai().doExpressSkill(2));
    EXPECT_EQ(QBubbleText::liveCount(), 1u);
    EXPECT_EQ(unit.state(), UnitState::IDLE);
    // In auto-fight the same skill is free.
    unit.ai().setAutoFighting(true);
    EXPECT_TRUE(unit.ai().doExpressSkill(2));
    EXPECT_EQ(unit.mp(), 5);
}

TEST_F(PlayerSideAITest, EveryHitCountsOnTheComboAndGivesBackTwoHundredthsOfTheMPTotal) {
    struct Case {
        int total, before, after;
    };
    // The gain is 2% of the total, rounded up and capped at the total: 500 gives 10, 101 gives
    // 2.02 and so 3, and a full 500 stays at 500.
    for (const Case& c : {Case{500, 400, 410}, Case{101, 50, 53}, Case{500, 500, 500}}) {
        TestRole& unit = role(c.total);
        unit.ai().tip = rt::make<BattleCombHitsTip>();
        unit.setMp(c.before);
        rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1100);
        // One direct call makes exactly one hit, so the combo count must be 1.
        unit.ai().hurtTarget(enemy.get(), unit.ai().attackSkill()->skillPair().get(), 0);
        EXPECT_EQ(unit.mp(), c.after) << c.total << " " << c.before;
        EXPECT_EQ(unit.ai().tip->count(), 1);
        unit.ai().tip = nullptr;
        role_->dispose();
        role_ = nullptr;
        frames(1);
    }
}

TEST_F(PlayerSideAITest, AutoFightFiresTheFirstReadyButtonAndAttacksOnlyWhenNoneIs) {
    TestRole& unit = role();
    giveButtons(unit);
    rt::Ref<test::SkillTestUnit> enemy = unitAt(*bots, 1150);
    // Switched on beside an enemy in reach, the role fires its first button at once, for free.
    unit.ai().setAutoFighting(true);
    // No frame has passed since the switch, so the skill was fired by setAutoFighting itself.
    EXPECT_EQ(unit.state(), UnitState::SKILL);
    EXPECT_FALSE(unit.ai().buttons[0]->cdOver());
    EXPECT_EQ(unit.mp(), 500);

    // The other buttons are held for a moment: the normal attack comes instead.
    unit.ai().stopAllActions();
    EXPECT_TRUE(unit.ai()._attack(enemy.get()));
    EXPECT_EQ(unit.state(), UnitState::ATTACK);

    // Once the hold is over, the cycle's next attack fires the second button, not the third.
    int waited = 0;
    // The start of the second button's cooldown shows that it was fired. The limit of 30 frames
    // keeps a failure from looping forever, and the check after the loop tells the two endings
    // apart.
    while (unit.ai().buttons[1]->cdOver() && waited < 30) {
        frames(1);
        ++waited;
    }
    EXPECT_FALSE(unit.ai().buttons[1]->cdOver());
    EXPECT_TRUE(unit.ai().buttons[2]->cdOver());
    EXPECT_EQ(unit.mp(), 500);
}

TEST_F(PlayerSideAITest, TheWalkBetweenWavesEndsExactlyOnItsAim) {
    TestRole& unit = role(500, 230);
    unit.ai().autoMoveTo(1000, 40);
    EXPECT_EQ(unit.state(), UnitState::RUN);
    int steps = 0;
    // The limit of 100 frames ends the test even if the role never arrives.
    while (unit.state() == UnitState::RUN && steps < 100) {
        frames(1);
        ++steps;
    }
    EXPECT_EQ(unit.x(), 1000);
    EXPECT_EQ(unit.state(), UnitState::IDLE);
    // 19 steps of 40 reach 990; on the 20th frame the role is within one step and lands.
    EXPECT_EQ(steps, 20);
}

class BeastTest : public PlayerSideFixture {
protected:
    // Puts a beast on the ground line, in the player's camp and on the stage. The row's moveSpeed
    // of 8 is not the pace of its run to the role, which the test below finds to be 50 px a frame.
    rt::Ref<Reinforcement> beastAt(double x) {
        rt::Ref<CUnitVo> row = rt::make<CUnitVo>();
        row->resource = "assets/res/units/None.bin";
        row->moveSpeed = 8;
        auto record = rt::make<UnitVO>();
        record->hp = 1000;
        auto beast = rt::make<Reinforcement>(rt::Ref<BaseCamp>(users.get()), row, record);
        beast->setX(x);
        beast->setY(GROUND);
        users->add(beast);
        stage().addChild(beast);
        return beast;
    }
};

TEST_F(BeastTest, ABeastOffScreenRunsToTheRoleAndSearchesOnceNearAndInView) {
    role(500, 1300);
    rt::Ref<Reinforcement> beast = beastAt(-200);
    auto* ai = dynamic_cast<ReinforcementAI*>(beast->ctrlAI());
    ASSERT_TRUE(ai);
    ai->startUp();
    EXPECT_EQ(beast->state(), UnitState::RUN);
    frames(1);
    // One frame takes it from -200 to -150; ten more add 500 and bring it to 350, which is 950 px
    // from the role.
    EXPECT_EQ(beast->x(), -150);
    // At 300 the role is still 1000 away; at 350 the beast is near, and stops on the next frame.
    frames(10);
    EXPECT_EQ(beast->x(), 350);
    frames(1);
    EXPECT_EQ(beast->state(), UnitState::IDLE);
    // Further frames must not move it, as the run to the role is over.
    frames(3);
    EXPECT_EQ(beast->x(), 350);
}

TEST_F(BeastTest, AtAWaveStartOnlyAFarBeastComesToTheRole) {
    role(500, 600);
    rt::Ref<Reinforcement> near = beastAt(700);
    // Only 100 px separate it from the role, so it stays where it is.
    near->ctrlAI()->tryToNearByPrimaryUnit();
    EXPECT_EQ(near->x(), 700);
    near->setX(-500);
    near->ctrlAI()->tryToNearByPrimaryUnit();
    // From 1100 px away it is moved within this one call, with no frame run. Its x is checked as a
    // range, more than 500 and at most 700, while y has a fixed value.
    EXPECT_GT(near->x(), 500);
    EXPECT_LE(near->x(), 700);
    EXPECT_EQ(near->y(), ReinforcementAI::ARRIVAL_Y);
}

TEST_F(PlayerSideAITest, AnArenaRoleUsesItsExpressSkillsInTurnFromTheSecond) {
    TestRole& unit = role();
    // This is a second AI on the same unit, made by the test and therefore released by it at the
    // end.
    auto arena = rt::make<ArenaRoleAI>(rt::Ref<Unit>(&unit));
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        // The index passed is 0 each time, yet the skills come in turn: the AI keeps its own place
        // in the cycle, starts at 1 and wraps from 3 to 0.
        arena->doExpressSkill(0);
        order.push_back(arena->lastExpressIndex());
        // Ends the skill just begun, so that the next call finds the role idle.
        unit.setState(UnitState::IDLE, false);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(arena->record()->autoSkillTime, UserUnitAI::AUTO_SKILL_SECONDS);
    arena->release();
}

TEST_F(PlayerSideAITest, TheBuiltRecordMakesEveryChoiceASearchOfTheNearest) {
    rt::Ref<CAIVo> record = UserUnitAI::makeRecord(false);
    EXPECT_EQ(record->searchingType, BaseAI::SEARCH_NEAREST);
    EXPECT_EQ(record->attackOdds, 1);
    // Unlike the arena role's record above, this one leaves the automatic skill time at 0.
    EXPECT_EQ(record->autoSkillTime, 0);
    EXPECT_EQ(record->onStart.size(), 3u);
}

} // namespace
} // namespace game
