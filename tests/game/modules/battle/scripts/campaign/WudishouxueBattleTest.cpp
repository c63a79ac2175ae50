/*
 * Checks the wave battle's fixed area, its file path and gift odds, and that a call to go on
 * leaves a newly made control at its level. No wave is started: the tests set the level by hand.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

class WudishouxueBattleTest : public orvane::test::RegistryFixture {
protected:
    void TearDown() override {
        orvane::EnterFrame::Instance().removeAll();
        RegistryFixture::TearDown();
    }
};

// Unlike the campaign's stretches, every wave is fought in the base's area, from the map's start.
TEST_F(WudishouxueBattleTest, EveryWaveIsFoughtInTheBasesAreaAndLoadsAFileOfItsOwn) {
    auto control = rt::make<WudishouxueBattle>();
    // The same bounds must hold for a first, a middle and a late wave, so the level may not shift
    // them. Both borders are outside: 0 and 1536 fail, 1 and 1535 pass.
    for (int wave : {1, 6, 10}) {
        control->level = wave;
        EXPECT_FALSE(control->checkInBattleArea(0)) << wave;
        EXPECT_TRUE(control->checkInBattleArea(1)) << wave;
        EXPECT_TRUE(control->checkInBattleArea(WudishouxueBattle::DEFAULT_MID_X)) << "the role's start";
        EXPECT_TRUE(control->checkInBattleArea(1535)) << wave;
        EXPECT_FALSE(control->checkInBattleArea(1536)) << wave;
    }
    // The path joins the two arguments with an underscore, which gives each wave its own file.
    EXPECT_EQ(WudishouxueBattle::waveUrl(1300002, 10), "assets/res/wudishouxue/1300002_10.tq418BattleStage");
    EXPECT_EQ(control->battleGiftOdds(), 1) << "every enemy without a rule of its own rolls the wave's";
    control->dispose();
}

TEST_F(WudishouxueBattleTest, GoingOnIsHeardOnlyWhileAWaveIsOverAndWaiting) {
    auto control = rt::make<WudishouxueBattle>();
    control->level = WudishouxueBattle::_MID_LEVELS;
    // The control is fresh and has finished no wave, so the call must change nothing.
    control->continueNextLevel();
    EXPECT_EQ(control->level, WudishouxueBattle::_MID_LEVELS) << "while a wave is prepared or fought";
    control->dispose();
}

} // namespace
} // namespace game
