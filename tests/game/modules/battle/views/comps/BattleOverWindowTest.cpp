/*
 * Plays out the end of a battle and checks the windows that report it: victory, defeat with its
 * offer of a revive, the mid-run rewards and the tutorial's victory. A test first sets the battle
 * type and collects gifts in the model's ledger, reports a campaign win through the campaign model
 * where there is one, and then shows the window and runs frames until it is built. The ledger is
 * the state shared between battle and window: a victory takes it over, while a defeat leaves it
 * for the revived battle. Taps and message-box answers are judged by the commands sent.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleGiftItem.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/BattleWinShine.h"
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "tests/game/modules/battle/views/comps/DropsFixture.h"

namespace game {
namespace {

constexpr int STAGE = 10101;
/// Frames of the star interval (500 ms) and a little.
constexpr int HALF_SECOND = 13;

class BattleOverWindowTest : public test::DropsFixture {
protected:
    // The campaign model gets its current stage here, before any test can report a campaign battle
    // as over.
    void SetUp() override {
        DropsFixture::SetUp();
        campaign = registry().fetchModel<CampaignModel>();
        auto stage = rt::make<CStageVo>();
        stage->id = STAGE;
        stage->campaignId = 101;
        campaign->currentStage = rt::make<StageItemVO>(nullptr, stage);
    }
    void tearDownContent() override {
        window = nullptr;
        campaign = nullptr;
        DropsFixture::tearDownContent();
    }
    /// A won campaign battle with that many called beasts lost.
    void winCampaign(int deadBeasts) {
        // The type is set before the result is reported, and both must come before
        // showResult(true). The losses decide the stars: none lost earns three, two lost earns
        // one.
        model->setBattleType(BattleType::CAMPAIGN);
        campaign->battleOver(true, deadBeasts);
    }
    // Shows the window with the result as its data and gives it six frames to build itself. A
    // failed ASSERT_TRUE returns only from this helper, not from the test that called it.
    void showResult(bool won) {
        window = registry().fetchView<BattleOverWindow>();
        window->registerKUI(BattleOverWindow::LAYOUT);
        window->show(false, rt::Value(won));
        frames(6);
        ASSERT_TRUE(window->isViewInited());
    }
    // Stars are numbered from 1. A missing star or clip gives 0, which cannot be mistaken for
    // frame 1, the empty star.
    int starFrame(int index) const {
        auto* star =
            dynamic_cast<orvane::KUIBmpMC*>(window->mcStars->getChildByName("star" + std::to_string(index)));
        return star && star->mc() ? star->mc()->currentFrame() : 0;
    }
    std::vector<int> starFrames() const { return {starFrame(1), starFrame(2), starFrame(3)}; }
    // Sets bag data whose only entry is one stack of the revive item. The bag keeps it for the
    // rest of the test.
    void holdReviveItems(int qty) {
        auto item = rt::make<BagItemVO>();
        item->id = 9;
        item->cid = REVIVE_ITEM;
        item->qty = qty;
        item->name = "复活石";
        auto bag = rt::make<BagDataVO>();
        bag->Items = rt::Value::array({rt::Value(item)});
        registry().fetchModel<BagModel>()->setBagData(bag);
    }
    std::size_t giftsListed() const { return window->listGifts->allItems().size(); }

    rt::Ref<CampaignModel> campaign;
    rt::Ref<BattleOverWindow> window;
};

TEST_F(BattleOverWindowTest, AVictoryPaysItsStarsHalfASecondApart) {
    struct Case {
        int deadBeasts;
        std::vector<std::vector<int>> framesOverTime;
    };
    // A star being won has left frame 1; the empty star stays on it.
    for (const Case& worked :
         {Case{0, {{2, 1, 1}, {2, 2, 1}, {2, 2, 2}}}, Case{2, {{2, 1, 1}, {2, 1, 1}, {2, 1, 1}}}}) {
        SCOPED_TRACE(worked.deadBeasts);
        winCampaign(worked.deadBeasts);
        showResult(true);
        // Each row holds the three stars at one check, with checks half a second apart. With no
        // beast lost, {2, 1, 1} becomes {2, 2, 1} and then {2, 2, 2}; with two lost it stays {2,
        // 1, 1}. A running star may be on any later frame, so everything above 1 counts as 2.
        for (const std::vector<int>& expected : worked.framesOverTime) {
            std::vector<int> frames = starFrames();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(frames[i] > 1 ? 2 : 1, expected[i]) << "star " << i + 1;
            // The local vector `frames` hides the fixture's method of that name, hence this->.
            this->frames(HALF_SECOND);
        }
        EXPECT_TRUE(window->mcStars->visible());
        EXPECT_TRUE(window->winShine->turning());
        window->hide();
        frames(1);
    }
}

TEST_F(BattleOverWindowTest, AVictoryShowsTheRewardsAndHandsTheLedgerOver) {
    winCampaign(0);
    model->addDropGiftById(COINS, 30);
    model->addDropGiftById(SWORD, 1);
    // Taken before the window opens, this reference still reaches the old list after the model has
    // moved on to an empty one.
    auto shown = model->itemsCollected();
    showResult(true);
    EXPECT_EQ(frameOf(window->mcWinFlag), BattleOverWindow::WIN_FLAG_FRAME);
    EXPECT_EQ(textOf(window->txtTip), "奖励");
    EXPECT_TRUE(window->bnOK->visible());
    EXPECT_FALSE(window->bnCancel->visible());
    EXPECT_FALSE(window->bnRevive->visible());
    // The 30 coins collected appear as an entry in the gift list; the coin text does not count
    // them.
    EXPECT_EQ(textOf(window->txtCoins), "0");
    EXPECT_EQ(textOf(window->txtExps), "0");
    frames(4);
    EXPECT_EQ(giftsListed(), 2u);
    EXPECT_EQ(shown->size(), 2u) << "the window keeps the list it was given";
    EXPECT_TRUE(model->itemsCollected()->empty()) << "the model starts a new ledger";
}

TEST_F(BattleOverWindowTest, OtherKindsWinWithoutStarsOrShine) {
    model->setBattleType(BattleType::TRAINING);
    showResult(true);
    EXPECT_FALSE(window->mcStars->visible());
    EXPECT_FALSE(window->winShine->turning());
    EXPECT_EQ(textOf(window->txtCoins), "0");
}

TEST_F(BattleOverWindowTest, ClosingBeforeTheLastStarStopsTheRest) {
    winCampaign(0);
    showResult(true);
    // Only about 250 ms have passed, so the second and third stars are still due when the window
    // closes.
    window->hide();
    frames(1);
    // Shown again at once, its new stars are left alone by the old window's time-outs.
    winCampaign(2);
    showResult(true);
    // 39 frames are about 1.6 s, past the moments at which the first victory's second and third
    // stars were due. This victory earns one star, so a time-out left running would show as a star
    // 2 or 3 off frame 1. The first star has run on to STAR_FRAMES.
    frames(3 * HALF_SECOND);
    EXPECT_EQ(starFrames(), (std::vector<int>{STAR_FRAMES, 1, 1}));
}

// A revive must find the gifts of the battle still there, so the defeat window leaves the ledger
// as it is; only a victory, or leaving the battle, takes it.
TEST_F(BattleOverWindowTest, ADefeatKeepsTheCollectedGiftsForARevive) {
    model->setBattleType(BattleType::CAMPAIGN);
    model->addDropGiftById(COINS, 30);
    model->addDropGiftById(SWORD, 1);
    auto ledger = model->itemsCollected();
    showResult(false);
    frames(4);
    EXPECT_EQ(giftsListed(), 2u);
    // Compares the references, not the contents: the model must still hold the very same list.
    EXPECT_EQ(model->itemsCollected(), ledger);
    ASSERT_EQ(model->itemsCollected()->size(), 2u);
    EXPECT_EQ(model->getCurrentRewards().front()->qty, 30);
    window->hide();
    frames(1);
    // The revived battle goes on collecting into the same ledger, and a win reports it all.
    model->addDropGiftById(COINS, 12);
    campaign->battleOver(true, 0);
    showResult(true);
    frames(4);
    EXPECT_EQ(giftsListed(), 2u);
    // The new coins join the existing entry, 30 + 12 = 42, which is why two gifts are still
    // listed. The reference taken earlier reads the list even after the victory has taken it from
    // the model.
    EXPECT_EQ(ledger->front()->num, 42);
}

// An empty tray says that nothing was collected, in victory and defeat and in the cave's mid-run
// window; a tray with gifts does not.
TEST_F(BattleOverWindowTest, AnEmptyGiftTraySaysThatNothingWasCollected) {
    struct Case {
        const char* name;
        bool mid;
        bool won;
        int gifts;
    };
    for (const Case& worked :
         {Case{"defeat, none", false, false, 0}, Case{"defeat, some", false, false, 2},
          Case{"victory, none", false, true, 0}, Case{"victory, some", false, true, 1},
          Case{"mid-run, none", true, false, 0}, Case{"mid-run, some", true, false, 2}}) {
        SCOPED_TRACE(worked.name);
        model->setBattleType(BattleType::CAMPAIGN);
        // Fills the ledger up to the number wanted: 0 stops at once, 1 adds only the coins, 2 adds
        // the sword as well.
        for (int item : {COINS, SWORD}) {
            if (model->itemsCollected()->size() >= static_cast<std::size_t>(worked.gifts))
                break;
            model->addDropGiftById(item, 1);
        }
        rt::Ref<BattleRewardsWindow> shown;
        // The mid-run window is handed its gifts as show() data, whereas the result window gets
        // only the won flag and takes them from the model.
        if (worked.mid) {
            rt::Ref<WudishouxueMidRewardsWindow> mid = registry().fetchView<WudishouxueMidRewardsWindow>();
            mid->registerKUI(WudishouxueMidRewardsWindow::LAYOUT);
            std::vector<rt::Value> gifts(model->itemsCollected()->begin(), model->itemsCollected()->end());
            mid->show(false, rt::Value::array(gifts));
            frames(6);
            shown = mid;
        } else {
            if (worked.won)
                campaign->battleOver(true, 0);
            showResult(worked.won);
            frames(4);
            shown = window;
        }
        ASSERT_TRUE(shown->txtNoGifts);
        EXPECT_EQ(shown->txtNoGifts->visible(), worked.gifts == 0);
        EXPECT_EQ(shown->listGifts->allItems().size(), static_cast<std::size_t>(worked.gifts));
        shown->hide();
        frames(1);
        // A defeat leaves its gifts in the ledger. Without this, the two from "defeat, some" would
        // turn up in "victory, none".
        model->clearCurrentRewards();
    }
}

TEST_F(BattleOverWindowTest, ADefeatOffersARevivePaidWithTheItemOrDiamonds) {
    struct Case {
        int items;
        const char* label;
        int iconFrame;
        const char* question;
    };
    // The case without items has to come first, because nothing empties the bag after
    // holdReviveItems().
    for (const Case& worked :
         {Case{0, "-10 复活", BattleOverWindow::DIAMOND_ICON_FRAME, "确定使用10个钻石吗？"},
          Case{2, "-1 复活", BattleOverWindow::REVIVE_ITEM_ICON_FRAME, "确定使用1个复活石吗？"}}) {
        SCOPED_TRACE(worked.items);
        if (worked.items > 0)
            holdReviveItems(worked.items);
        model->setBattleType(BattleType::CAMPAIGN);
        showResult(false);
        EXPECT_EQ(frameOf(window->mcWinFlag), BattleOverWindow::LOSE_FLAG_FRAME);
        EXPECT_EQ(textOf(window->txtTip), "是否复活？");
        EXPECT_FALSE(window->bnOK->visible());
        EXPECT_TRUE(window->bnCancel->visible());
        EXPECT_TRUE(window->bnRevive->visible());
        EXPECT_FALSE(window->mcStars->visible());
        EXPECT_EQ(window->bnRevive->label().value_or(""), worked.label);
        auto* icon = dynamic_cast<orvane::KUIBmpMC*>(window->bnRevive->getChildByName("icon"));
        ASSERT_TRUE(icon && icon->mc());
        EXPECT_EQ(icon->mc()->currentFrame(), worked.iconFrame);

        // Counted once the window is open, so that only commands caused by the taps below make a
        // difference.
        std::size_t sent = commandsSent().size();
        tapMiddleOf(*window->bnRevive);
        EXPECT_EQ(boxText(), worked.question);
        answerBox("bnNo");
        EXPECT_EQ(commandsSent().size(), sent) << "no: nothing is asked";
        // Declining closed just the question, so the same button can raise it again.
        tapMiddleOf(*window->bnRevive);
        answerBox("bnYes");
        ASSERT_EQ(commandsSent().size(), sent + 1);
        EXPECT_EQ(commandsSent().back(), "RoleRevive");
        EXPECT_TRUE(window->isShow()) << "the window waits for the server's answer";
        window->hide();
        frames(1);
    }
}

TEST_F(BattleOverWindowTest, GivingUpACampaignAsksAndThenReportsTheDefeat) {
    model->setBattleType(BattleType::CAMPAIGN);
    showResult(false);
    std::size_t sent = commandsSent().size();
    tapMiddleOf(*window->bnCancel);
    EXPECT_EQ(boxText(), "确定放弃吗？");
    answerBox("bnNo");
    EXPECT_EQ(commandsSent().size(), sent);
    tapMiddleOf(*window->bnCancel);
    answerBox("bnYes");
    ASSERT_EQ(commandsSent().size(), sent + 1);
    EXPECT_EQ(commandsSent().back(), "BattleFinish");
}

// Its give-up button retries the stage (the campaign's command, which opens the battle again) and
// is not followed here.
TEST_F(BattleOverWindowTest, TheGuidedFirstBattleOffersNoRevive) {
    model->setBattleType(BattleType::CAMPAIGN);
    // Set before the window is shown, because it decides which buttons and labels the defeat gets.
    campaign->startCampainBattleGuideData = "firstCampaignBattle";
    showResult(false);
    EXPECT_EQ(textOf(window->txtTip), "再接再厉");
    EXPECT_FALSE(window->bnRevive->visible());
    EXPECT_TRUE(window->bnCancel->visible());
    EXPECT_EQ(window->bnCancel->label().value_or(""), "再试一次");
    EXPECT_EQ(window->campaignGuideData(), "firstCampaignBattle");
}

TEST_F(BattleOverWindowTest, AGiftItemShowsItsEntry) {
    struct Case {
        int item;
        int count;
        int frame;
        const char* text;
        const char* tip;
    };
    // Coins and potions show their count, but the egg added with a count of 3 reads x1 and uses
    // the second background frame. The tip is the item's name.
    for (const Case& worked : {Case{COINS, 42, 1, "x42", "金币"}, Case{EGG, 3, 2, "x1", "火焰蛋"},
                               Case{POTION, 2, 1, "x2", "小瓶生命药水"}}) {
        SCOPED_TRACE(worked.item);
        auto item = rt::make<BattleGiftItem>();
        item->setSkin(orvane::KUIManager::Instance().getSprite(BattleGiftItem::LAYOUT));
        item->setData(rt::Value(model->addDropGiftById(worked.item, worked.count)));
        frames(2);
        EXPECT_EQ(frameOf(item->mcBg), worked.frame);
        EXPECT_EQ(textOf(item->txtInfo), worked.text);
        EXPECT_EQ(item->tipData().toString(), worked.tip);
        ASSERT_TRUE(item->icon());
        // The icon is identified by its label, which is the item's id as text.
        EXPECT_EQ(item->icon()->label(), std::to_string(worked.item));
        item->dispose();
    }
}

TEST_F(BattleOverWindowTest, TheMidRunWindowGoesOnOrLeaves) {
    // The counter is shared by the test and the ear, so the test can read it without going through
    // the listener object.
    auto heard = std::make_shared<int>(0);
    struct Ear : rt::Object {
        std::shared_ptr<int> count;
        void onContinue(rt::Event&) { ++*count; }
    };
    auto ear = rt::make<Ear>();
    ear->count = heard;
    rt::Ref<WudishouxueMidRewardsWindow> mid = registry().fetchView<WudishouxueMidRewardsWindow>();
    mid->addEventListener(WudishouxueMidRewardsWindow::CONTINUE_NEXT_LEVEL,
                          rt::listener(ear.get(), &Ear::onContinue));
    mid->registerKUI(WudishouxueMidRewardsWindow::LAYOUT);
    model->addDropGiftById(COINS, 30);
    model->addDropGiftById(SWORD, 1);
    std::vector<rt::Value> gifts(model->itemsCollected()->begin(), model->itemsCollected()->end());

    mid->show(false, rt::Value::array(gifts));
    frames(8);
    EXPECT_EQ(mid->listGifts->allItems().size(), 2u);
    tapMiddleOf(*mid->bnOK);
    EXPECT_EQ(*heard, 1);
    EXPECT_FALSE(mid->isShow());

    // No to the question goes on just as the OK button does.
    mid->show(false, rt::Value::array(gifts));
    frames(8);
    tapMiddleOf(*mid->bnCancel);
    EXPECT_EQ(boxText(), "确定离开吗？");
    // Declining to leave means staying in the run: it raises the same event as OK, taking the
    // count from 1 to 2, and closes the window.
    answerBox("bnNo");
    EXPECT_EQ(*heard, 2);
    EXPECT_FALSE(mid->isShow());
    // Removed with the same object and method it was added with, before `ear` goes out of scope.
    mid->removeEventListener(WudishouxueMidRewardsWindow::CONTINUE_NEXT_LEVEL,
                             rt::listener(ear.get(), &Ear::onContinue));
}

TEST_F(BattleOverWindowTest, TheTutorialVictoryAnswersOnlyOnceFadedIn) {
    rt::Ref<RookieBattleOverWindow> rookie = registry().fetchView<RookieBattleOverWindow>();
    rookie->registerKUI(RookieBattleOverWindow::LAYOUT);
    rookie->show(false);
    frames(6);
    ASSERT_TRUE(rookie->isViewInited());
    EXPECT_LT(rookie->alpha(), 1);
    EXPECT_TRUE(rookie->winShine->turning());
    std::size_t sent = commandsSent().size();
    host_->tap(10, 10);
    frames(1);
    EXPECT_EQ(commandsSent().size(), sent) << "no answer while it fades in";
    // With the 6 frames of building and the one after the tap, this makes 31 frames, by which time
    // the fade is over and the window takes answers.
    frames(24);
    EXPECT_TRUE(rookie->answering());
    EXPECT_DOUBLE_EQ(rookie->alpha(), 1);
    rookie->hide();
    frames(1);
    // Hiding the window also drops its shine, so the pointer is null one frame later.
    EXPECT_FALSE(rookie->winShine);
}

} // namespace
} // namespace game
