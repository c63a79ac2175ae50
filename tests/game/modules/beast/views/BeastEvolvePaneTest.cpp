/*
 * Checks the evolve pane against the bag and the selected beast: cost counts, coin text, quality
 * frames and the command that its button sends. Each test fills the models, opens the beast window
 * and then the pane. The first also reopens the same pane for another beast.
 */
#include <gtest/gtest.h>

#include "tests/game/modules/beast/views/BeastCareFixture.h"

namespace game {
namespace {

class BeastEvolvePaneTest : public test::BeastCareFixture {};

TEST_F(BeastEvolvePaneTest, TheCostsShowWhatTheBagHoldsAndThePicturesThePresentAndNextQuality) {
    holdingPieces({}, {material(40, STONE, 1), material(41, ESSENCE, 5)},
                  {beast(5, 20, 2), beast(6, 40, 4, false, DRAGON)});
    open();
    openEvolve();
    EXPECT_EQ(costCounts(), (std::vector<std::string>{"1/3 red", "5/1 green", "-"}));
    EXPECT_EQ(textOf(evolve->txtGold), "消耗金币：2000");
    // The frame number equals the quality, so a beast of quality 2 shows frame 2 as it is and
    // frame 3 as it will be.
    EXPECT_EQ(frameOf(evolve->mcOldBg), 2);
    EXPECT_EQ(frameOf(evolve->mcNewBg), 3);
    evolve->hide();
    frames(1);

    // A second beast shows its own cost and pictures only.
    select(1);
    openEvolve();
    EXPECT_EQ(costCounts(), (std::vector<std::string>{"1/1 green", "-", "-"}));
    EXPECT_EQ(textOf(evolve->txtGold), "消耗金币：8000");
    EXPECT_EQ(frameOf(evolve->mcOldBg), 4);
    EXPECT_EQ(frameOf(evolve->mcNewBg), 5);
    EXPECT_EQ(evolve->ldOldIcon->numChildren(), 1);
    EXPECT_EQ(evolve->ldNewIcon->numChildren(), 1);

    tapOn(*evolve->bnOK);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"BeastEvolve"});
    // The number sent is the id of the selected beast, 6, not its place in the list.
    EXPECT_EQ(lastIntSent(), 6);
    EXPECT_FALSE(evolve->isShow());
}

TEST_F(BeastEvolvePaneTest, ABeastAtTheTopLevelIsToldSoAndNothingIsSent) {
    // Level 50 is the end for quality 5 (10 × 5), and there is no sixth quality to evolve to.
    holdingPieces({}, {}, {beast(5, 50, 5)});
    open();
    openEvolve();
    EXPECT_EQ(topBoxText(), "已经达到最高等级了。");
    EXPECT_FALSE(evolve->isShow());
    EXPECT_TRUE(commandsSent().empty());
}

} // namespace
} // namespace game
