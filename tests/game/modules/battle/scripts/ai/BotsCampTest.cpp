/*
 * Checks the enemy side of a battle: how many gift rolls an enemy gives, how wave entries become
 * units, and when the side has lost. The camp tests kill through a fighter of the opposing camp
 * and then let frames pass, because a dead unit stays in its camp's list until it has faded. Camps
 * made inside a test clear their battle model and are disposed of at its end.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "tests/game/modules/battle/scripts/ai/BattleAIFixture.h"

namespace game {
namespace {

class BotsCampTest : public test::BattleAIFixture {
protected:
    /// Kills the unit with one sure hit of a strong fighter of the other side.
    void kill(Unit& unit, test::OpenCamp& killers) {
        // The attack power is far above any hp used here, so one hit is enough. Calling hurtTarget
        // directly spares the test from waiting for the killer's AI to find its target.
        Stats strong;
        strong.attP = 10'000'000;
        strong.agility = 10'000;
        rt::Ref<test::OpenBot> killer = fighter(killers, strong, aiRow({"100:100000", "0", "0"}));
        killer->ctrlAI()->hurtTarget(&unit, killer->skillAttack().get(), 0);
        ASSERT_EQ(unit.state(), UnitState::DEAD);
    }
    /// Long enough for a dead unit without a clip to fade out.
    void fadeOut() { frames(24); }
};

TEST_F(BotsCampTest, RollsAnEnemysGiftsByItsOwnRuleOrByTheBattles) {
    struct Case {
        int giftRule;
        int least;
        int most;
        double r;
        int rule;
        int times;
    };
    constexpr double ODDS = 0.3;
    constexpr int BATTLE_RULE = 7;
    // The first five rows fit 3 - ceil(2 * r): 0.5 gives 3 - 1 = 2, while 0.51 gives 3 - 2 = 1.
    // For the battle's rule the chance is inclusive: a draw of 0.3 still wins against odds of 0.3,
    // and 0.31 does not.
    const Case cases[] = {
        // Rule 5 with 1 to 3 rolls: two or one, three only for a draw of exactly 0.
        {5, 1, 3, 0, 5, 3},
        {5, 1, 3, 0.25, 5, 2},
        {5, 1, 3, 0.5, 5, 2},
        {5, 1, 3, 0.51, 5, 1},
        {5, 1, 3, 0.99, 5, 1},
        {5, 2, 2, 0.7, 5, 2},
        // The battle's rule, once, with the battle's chance.
        {0, 0, 0, 0.3, BATTLE_RULE, 1},
        {0, 0, 0, 0.31, BATTLE_RULE, 0},
        {-4, 0, 0, 0.1, BATTLE_RULE, 1},
        // Never, whatever the chance.
        {-1, 1, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.giftRule) + " at " + std::to_string(c.r));
        CampaignUnitVO entry;
        entry.giftRule = c.giftRule;
        entry.giftTimesMin = c.least;
        entry.giftTimesMax = c.most;
        // An entry with rule -1 gets a chance of 1, so its zero rolls cannot come from a lost
        // draw.
        BotsCamp::GiftRoll roll = BotsCamp::rollGifts(entry, c.r, c.giftRule == -1 ? 1 : ODDS, BATTLE_RULE);
        EXPECT_EQ(roll.times, c.times);
        // Without a roll the rule has no meaning, so it is compared only when something is rolled.
        if (c.times > 0) {
            EXPECT_EQ(roll.rule, c.rule);
        }
    }
}

TEST_F(BotsCampTest, MakesItsEnemiesFromTheEntriesAndLosesWhenTheLastHasFaded) {
    auto camp = rt::make<BotsCamp>(nullptr);
    camp->setTargetCamp(mine.get());
    Stats first;
    first.x = 900;
    first.face = -1;
    Stats second;
    second.x = 1100;
    camp->createWaveUnits({entryOf(first), entryOf(second)});
    ASSERT_EQ(camp->units().size(), 2u);
    // The test places the new units on the field itself.
    for (const rt::Ref<Unit>& unit : camp->units())
        field->addChild(unit);
    EXPECT_EQ(camp->units()[0]->x(), 900);
    EXPECT_EQ(camp->units()[0]->face(), -1);
    EXPECT_EQ(camp->units()[1]->x(), 1100);
    EXPECT_EQ(camp->units()[0]->ctrlAI()->record()->id, AI_ROW);

    kill(*camp->units()[0], *mine);
    std::vector<rt::Ref<RewardVO>> kills = camp->battleModel()->kills();
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0]->cid, WAVE_UNIT);
    EXPECT_EQ(kills[0]->qty, 1);
    // The kill is counted at the death, but the dead unit still belongs to the camp; it leaves
    // during the fade.
    EXPECT_EQ(camp->units().size(), 2u);
    fadeOut();
    EXPECT_EQ(camp->units().size(), 1u);
    EXPECT_FALSE(camp->isFailed());

    // The first enemy has left the list, so index 0 is now the second one. Both have the same unit
    // id, so its kill raises the existing entry's qty to 2.
    kill(*camp->units()[0], *mine);
    EXPECT_EQ(camp->battleModel()->kills()[0]->qty, 2);
    fadeOut();
    EXPECT_TRUE(camp->isFailed());
    camp->battleModel()->clearData();
    camp->dispose();
}

TEST_F(BotsCampTest, StartsReadiesAndPausesTheLivingUnits) {
    rt::Ref<test::OpenBot> a = fighter(*mine, Stats{}, aiRow({"100:100000", "0", "0"}));
    rt::Ref<test::OpenBot> b = fighter(*mine, Stats{}, aiRow({"100:100000", "0", "0"}));
    // This has to come first: it pauses both AIs, which gives startBattle something to undo.
    mine->readyBattle();
    EXPECT_TRUE(a->ctrlAI()->paused());
    EXPECT_TRUE(b->ctrlAI()->paused());
    mine->startBattle();
    EXPECT_FALSE(a->ctrlAI()->paused());
    EXPECT_FALSE(b->ctrlAI()->paused());
    mine->setAllAIPaused(true);
    EXPECT_TRUE(a->ctrlAI()->paused());
    EXPECT_TRUE(b->ctrlAI()->paused());
}

TEST_F(BotsCampTest, TheTutorialsEnemiesComeInTwoGroupsAndTheSideCannotLoseBeforeTheSecond) {
    auto camp = rt::make<RookieBotsCamp>(nullptr);
    camp->setTargetCamp(mine.get());
    Stats stats;
    stats.hp = 1000;
    rt::Ref<CampaignUnitVO> guide = entryOf(stats, GUIDE_WAVE_UNIT);
    rt::Ref<CampaignUnitVO> later = entryOf(stats);
    camp->createWaveUnits({later, guide});
    // The entries themselves are changed: hp goes from 1000 to 2000 for both, including the one
    // whose unit is not made yet.
    EXPECT_EQ(guide->hp, 2000);
    EXPECT_EQ(later->hp, 2000);
    ASSERT_EQ(camp->units().size(), 1u);
    EXPECT_EQ(camp->units()[0]->hpTotal(), 2000);

    field->addChild(camp->units()[0]);
    kill(*camp->units()[0], *mine);
    fadeOut();
    EXPECT_TRUE(camp->units().empty());
    // An empty list is not a defeat while the second group is still to come.
    EXPECT_FALSE(camp->isFailed());

    camp->createUnitsLeft();
    ASSERT_EQ(camp->units().size(), 1u);
    field->addChild(camp->units()[0]);
    // The latecomer acts at once; no startBattle call is needed for it.
    EXPECT_FALSE(camp->units()[0]->ctrlAI()->paused());
    kill(*camp->units()[0], *mine);
    fadeOut();
    EXPECT_TRUE(camp->isFailed());
    camp->battleModel()->clearData();
    camp->dispose();
}

} // namespace
} // namespace game
