#include <gtest/gtest.h>

#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "orvane/framework/Error.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"

namespace game {
namespace {

using BaseBattleControlTest = test::BattleViewFixture;

TEST_F(BaseBattleControlTest, TheBaseCannotBeMadeAndItsAreaIsOneWaveOpenAtBothEnds) {
    EXPECT_THROW(rt::make<BaseBattleControl>(), orvane::Error);
    rt::Object::collect();

    auto control = registry().fetchSingleton<test::StandInControl>();
    struct Case {
        double x;
        bool inside;
    };
    // The pairs 0 and 0.5, and 1535.9 and 1536, sit on either side of each limit: x must lie
    // strictly between 0 and 1536, and it is compared without rounding.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{0.5, true}, Case{1, true}, Case{1535, true},
                          Case{1535.9, true}, Case{1536, false}, Case{2000, false}}) {
        EXPECT_EQ(control->checkInBattleArea(c.x), c.inside) << c.x;
        EXPECT_EQ(control->canMoveTo(c.x), c.inside) << c.x;
    }
    EXPECT_EQ(control->getBattleLeft(), 0);
    EXPECT_EQ(control->getBattleRight(), 1536);
    EXPECT_EQ(control->battleGiftOdds(), 0);
    EXPECT_EQ(control->battleGiftRule(), 0);
    EXPECT_EQ(control->bgm(), "");
    control->dispose();
    EXPECT_FALSE(registry().hasSingleton<test::StandInControl>()) << "disposing leaves the registry";
}

TEST_F(BaseBattleControlTest, AShakeOfNoTimeEndsOnItsFirstFrame) {
    showBattle();
    view->battleCtrl()->shakeScreen(0);
    EXPECT_TRUE(view->battleField()->isShaking());
    // A shake of 0 still starts, as the check above shows, and needs a frame to end.
    frames(2);
    EXPECT_FALSE(view->battleField()->isShaking());
    view->gameOver();
}

} // namespace
} // namespace game
