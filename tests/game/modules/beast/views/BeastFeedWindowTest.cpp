/*
 * Checks the feed window from picking pieces to the command that feeds them: the sum of
 * experience, the limit on it, the order of the ids sent and what remains after closing. Tests
 * with one beast go through feedOn(), which fills the models before opening the beast window and
 * then the feed window. Picks are made with updataSelect() on a row or by tapping it, and the
 * results are read from the window's texts, the message-box layer and the last command sent.
 */
#include <gtest/gtest.h>

#include "game/modules/main/views/ExpBarView.h"
#include "tests/game/modules/beast/views/BeastCareFixture.h"

namespace game {
namespace {

class BeastFeedWindowTest : public test::BeastCareFixture {
protected:
    /// The beast window open on the one beast, then the feed window.
    void feedOn(const rt::Ref<UnitVO>& shown, std::vector<rt::Ref<EquipmentVO>> pieces) {
        holdingPieces(std::move(pieces), {}, {shown});
        open();
        openFeed();
    }
    // Reads the ids from the data of the last command in the order they were sent, so a test can
    // check the order as well as the choice. Call it after a feeding command has gone out.
    std::vector<int> sentPieces() const {
        std::vector<int> ids;
        const rt::Value sent = lastSentData()["equipmentsId"];
        for (std::size_t i = 0; i < sent.size(); ++i)
            ids.push_back(sent[i].toInt());
        return ids;
    }
};

// The level L ends at 100 × L: a beast's running total is 100 × (L − 1) plus its experience, and
// it may reach the total that ends the level where it must evolve (10 × quality), not pass it.
TEST_F(BeastFeedWindowTest, TheOverflowBoundIsTheTotalThatEndsTheLevelOfEvolving) {
    // This beast serves to get the window open. The cases below hand their own beasts straight to
    // overflows(), without putting them into the model.
    feedOn(beast(5, 1, 1), {});
    struct Case {
        int level, quality, exp, added;
        bool overflows;
    };
    // The cases come in pairs, one reaching the bound exactly and one passing it by 1. Level 9
    // with 50 stands at 800 + 50 = 850, and 150 more makes 1000, the end of level 10. Level 45
    // with 99 stands at 4499, and 501 more makes 5000, the end of level 50.
    for (const Case& c : {Case{9, 1, 50, 150, false}, Case{9, 1, 50, 151, true}, Case{1, 1, 0, 1000, false},
                          Case{1, 1, 0, 1001, true}, Case{15, 2, 0, 600, false}, Case{15, 2, 0, 601, true},
                          Case{45, 5, 99, 501, false}, Case{45, 5, 99, 502, true}}) {
        rt::Ref<UnitVO> shown = beast(5, c.level, c.quality);
        shown->exp = c.exp;
        EXPECT_EQ(feed->overflows(*shown, c.added), c.overflows)
            << "level " << c.level << " quality " << c.quality << " adding " << c.added;
    }
}

TEST_F(BeastFeedWindowTest, PickingSumsTheExperienceAndOkFeedsThePicksInOrder) {
    // 35: level 5 counts as one ten, quality 2, three steps; 30: three tens of quality 1.
    feedOn(beast(5, 3, 2), {sword(1, 5, 2, 3), sword(2, 30, 1), sword(3, 1, 1, 0, true)});
    ASSERT_EQ(feed->listEquipment->allItems().size(), 2u) << "a worn piece is never food";
    EXPECT_EQ(textOf(row(1).txtName), "优秀青铜巨剑 +3");
    EXPECT_EQ(textOf(row(2).txtName), "普通青铜巨剑");
    EXPECT_EQ(textOf(feed->txtQty), "X0");
    EXPECT_EQ(textOf(feed->txtAddExp), "0");

    // One row is picked by a direct call and the other by a tap on its skin, so both ways have to
    // end in the same sum, 35 + 30 = 65.
    row(1).updataSelect();
    tapOn(*row(2).skin());
    EXPECT_EQ(textOf(feed->txtQty), "X2");
    EXPECT_EQ(textOf(feed->txtAddExp), "65");
    EXPECT_TRUE(row(2).mcSelectedIcon->visible());
    // A second call on a picked row takes the pick back, and the sum falls from 65 to 35.
    row(2).updataSelect();
    EXPECT_EQ(textOf(feed->txtQty), "X1");
    EXPECT_EQ(textOf(feed->txtAddExp), "35");
    EXPECT_FALSE(row(2).mcSelectedIcon->visible());
    // Picked again, piece 2 goes behind piece 1, hence the order 1, 2 in the command.
    row(2).updataSelect();

    tapOn(*feed->btnOK);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"FoodFeeding"});
    EXPECT_EQ(sentPieces(), (std::vector<int>{1, 2})) << "in the order of picking";
    EXPECT_FALSE(feed->isShow());
    EXPECT_TRUE(feed->picks().empty());
    // After feeding, the list's data is emptied along with the picks, so no eaten piece is left on
    // offer.
    EXPECT_EQ(feed->listEquipment->dataSource().size(), 0u);
}

TEST_F(BeastFeedWindowTest, NothingPickedOrTooMuchSendsNothingAndTheCloseButtonCloses) {
    // Level 9 of quality 1 with 140 to go before it must evolve; each sword gives 90.
    rt::Ref<UnitVO> shown = beast(5, 9, 1);
    // The total is 800 + 60 = 860 and the bound 1000, so 140 may be added. One sword's 90 fits;
    // two make 180 and do not.
    shown->exp = 60;
    feedOn(shown, {sword(1, 30, 3), sword(2, 30, 3)});
    tapOn(*feed->btnOK);
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_TRUE(feed->isShow()) << "with nothing picked the window stays";

    row(1).updataSelect();
    EXPECT_EQ(boxes->numChildren(), 0);
    row(2).updataSelect();
    EXPECT_EQ(topBoxText(), "经验超出上限");
    EXPECT_EQ(textOf(feed->txtQty), "X2") << "the pick stays";
    // The box from the second pick is cleared first, so the text read after the tap on OK must
    // come from a new box.
    orvane::MsgBox::clear();
    tapOn(*feed->btnOK);
    EXPECT_EQ(topBoxText(), "经验超出上限");
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_TRUE(feed->isShow());

    orvane::MsgBox::clear();
    tapOn(*feed->bnClose);
    EXPECT_FALSE(feed->isShow()) << "the close button lies inside the closing area and still closes";
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(BeastFeedWindowTest, AWindowShownForASecondBeastKeepsNothingOfTheFirst) {
    rt::Ref<UnitVO> first = beast(5, 2, 2);
    // Level and experience are chosen so that the first beast's bar stands at 90 and the second's
    // at 0; a bar or text left over would be noticed.
    first->exp = 90;
    rt::Ref<UnitVO> second = beast(6, 1, 4, false, DRAGON);
    holdingPieces({sword(1, 30, 1), sword(2, 30, 1)}, {}, {first, second});
    open();
    openFeed();
    EXPECT_EQ(textOf(feed->txtName), "火狐");
    EXPECT_EQ(textOf(feed->txtExp), "EXP 90/100");
    EXPECT_EQ(feed->expBar()->percent(), 90);
    // The pick is left in place on purpose and the window hidden without feeding, so that the next
    // showing has something to drop.
    row(1).updataSelect();
    feed->hide();
    frames(1);

    select(1);
    openFeed();
    EXPECT_EQ(textOf(feed->txtName), "琉璃龙");
    EXPECT_EQ(textOf(feed->txtLevel), "1");
    EXPECT_EQ(textOf(feed->txtExp), "EXP 0/100");
    EXPECT_EQ(feed->expBar()->percent(), 0);
    EXPECT_EQ(frameOf(feed->mcIconBG), 4) << "the second beast's frame";
    EXPECT_EQ(textOf(feed->txtQty), "X0");
    EXPECT_EQ(textOf(feed->txtAddExp), "0");
    EXPECT_FALSE(row(1).selected());
    EXPECT_FALSE(row(1).mcSelectedIcon->visible()) << "no mark of the first showing";
    // A count of 1 shows that the first beast's icon was taken out before the second was put in,
    // rather than covered by it.
    EXPECT_EQ(feed->ldIcon->numChildren(), 1) << "one icon, the second beast's";
}

} // namespace
} // namespace game
