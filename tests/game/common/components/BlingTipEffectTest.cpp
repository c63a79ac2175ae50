/*
 * Runs the effect on a real clip loaded from a small package written by the test. The skin is set
 * before the clip has loaded, so the effect has to hide it once it is created.
 */
#include <gtest/gtest.h>

#include "game/common/components/BlingTipEffect.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class BlingTipEffectTest : public test::WidgetFixture {};

TEST_F(BlingTipEffectTest, PlaysOnceWhenShownAndHidesAgainAtItsFirstFrame) {
    writeFile("assets/ui/mcs/mcBling.bin", package("Bling", document("Bmpd_8_1", plain(4))));
    auto descriptor = rt::make<orvane::KUIBmpMCChildVO>();
    descriptor->itemId = "mcBling";
    auto clip = rt::make<orvane::KUIBmpMC>(descriptor);
    stage().addChild(clip);
    auto effect = rt::make<BlingTipEffect>();
    effect->setSkin(clip);
    frames(2);
    ASSERT_TRUE(clip->isCreated());
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->mc()->currentFrame(), 1);

    effect->show();
    EXPECT_TRUE(clip->visible());
    // Two frames in, the clip still plays; six more take it past its end, where it must stop, hide
    // and rewind, ready for the next show().
    frames(2);
    EXPECT_TRUE(clip->mc()->isPlay());
    frames(6);
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(clip->mc()->isPlay());
    EXPECT_EQ(clip->mc()->currentFrame(), 1);
    effect->dispose();
}

} // namespace
} // namespace game
