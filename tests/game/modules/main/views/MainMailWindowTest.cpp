/*
 * Checks the mail window and the pane that shows one mail, from the places of the reward icons up
 * to claiming. Two plain tests call the pane's static helpers; the fixture's tests put mails into
 * the main model, let frames pass so that the list is built, select a row and tap the pane's
 * button or the dimmer. The outcome is read from the list, the pane's place in the display tree
 * and the commands sent. SetUp already shows the window, so the log of a fixture test begins with
 * GetEmails.
 */
#include <gtest/gtest.h>

#include "game/modules/main/commands/MainMailGetSuccess.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/MainMailDetailView.h"
#include "game/modules/main/views/MainMailWindow.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

TEST(MainMailDetailViewTest, OneToFiveRewardsAreCentredInTheRowAndMoreStartAtItsLeft) {
    struct Case {
        int count;
        std::vector<int> xs;
    };
    // Up to five icons stand 100 apart around x 225: two start at 225 - 50 = 175, five at 225 -
    // 200 = 25. Six would start at -25, so they begin at 0 instead.
    const std::vector<Case> cases = {
        {1, {225}}, {2, {175, 275}}, {5, {25, 125, 225, 325, 425}}, {6, {0, 100, 200, 300, 400, 500}}};
    for (const Case& c : cases) {
        std::vector<int> xs;
        for (int i = 0; i < c.count; ++i)
            xs.push_back(MainMailDetailView::rewardX(i, c.count));
        EXPECT_EQ(xs, c.xs) << c.count << " rewards";
    }
}

TEST(MainMailDetailViewTest, AMailsRewardsAreItsPairsAsTexts) {
    rt::Value rewards = MainMailDetailView::rewardsOf("220001:3,150001:500");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]["cid"].toString(), "220001");
    EXPECT_EQ(rewards[0]["qty"].toString(), "3");
    EXPECT_EQ(rewards[1]["cid"].toString(), "150001");
    // An empty text gives an empty list, not one blank reward.
    EXPECT_EQ(MainMailDetailView::rewardsOf("").size(), 0u);
}

class MainMailWindowTest : public test::RewardsFixture {
protected:
    // The stage point (610, 534) hits bnReceive, which serves both as claim and as close button,
    // so both tests tap here.
    static constexpr double RECEIVE_X = 640 - 40 + 10;
    static constexpr double RECEIVE_Y = 384 + 140 + 10;

    void SetUp() override {
        RewardsFixture::SetUp();
        model = registry().fetchModel<MainModel>();
        window = registry().fetchView<MainMailWindow>();
        window->registerKUI(MainMailWindow::LAYOUT);
        window->show(false);
        frames(5);
        // The pane is a singleton of the registry, so this is the same object that the window
        // opens.
        detail = registry().fetchSingleton<MainMailDetailView>();
    }
    void tearDownContent() override {
        model = nullptr;
        window = nullptr;
        detail = nullptr;
        RewardsFixture::tearDownContent();
    }
    static rt::Ref<EmailVO> mail(int id, int type, std::string subject, std::string detail = {}) {
        auto vo = rt::make<EmailVO>();
        vo->id = id;
        vo->type = type;
        vo->subject = std::move(subject);
        // Markup in the description lets a test see that the pane shows it as plain text.
        vo->description = "<b>不是标记</b>";
        vo->type_detail = std::move(detail);
        return vo;
    }
    void receive(std::vector<rt::Ref<EmailVO>> mails) {
        model->setMails(std::move(mails));
        frames(3);
    }
    void open(int index) {
        window->listMail->setSelectedIndex(index);
        frames(3);
    }
    std::vector<double> rewardPlaces() {
        std::vector<double> xs;
        for (const rt::Ref<orvane::ListItem>& item : detail->listReward->allItems())
            xs.push_back(item->skin()->x());
        return xs;
    }
    // The parent is checked too, because a pane that was not opened yet stands nowhere, while an
    // opened one hangs in topBar.
    bool paneShown() { return detail->skin()->parent() == topBar.get() && detail->skin()->visible(); }

    rt::Ref<MainModel> model;
    rt::Ref<MainMailWindow> window;
    rt::Ref<MainMailDetailView> detail;
};

TEST_F(MainMailWindowTest, EveryShowAsksForTheMailsAndAnEmptyAnswerEmptiesTheList) {
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"GetEmails"});
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(window->getBounds(nullptr), (rt::Rectangle{0, 0, WIDTH, HEIGHT})) << "the modal cover";
    EXPECT_FALSE(detail->skin()->parent()) << "the pane stands nowhere until a mail is opened";
    receive(
        {mail(1, MainMailWindow::TYPE_NORMAL, "城中告示"), mail(2, MainMailWindow::TYPE_CHALLENGE, "挑战")});
    EXPECT_EQ(window->listMail->numItems(), 2);
    EXPECT_FALSE(window->mcNoMail->visible());

    // The second answer replaces the first, so both rows go and mcNoMail comes back.
    receive({});
    EXPECT_EQ(window->listMail->numItems(), 0);
    EXPECT_TRUE(window->mcNoMail->visible());

    window->hide();
    window->show(false);
    frames(2);
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"GetEmails", "GetEmails"}));
}

TEST_F(MainMailWindowTest, AClaimedRewardMailClosesAtOnceAndLeavesTheListWithTheAnswer) {
    receive({mail(7, MainMailWindow::TYPE_REWARD, "开服纪念礼包", "220001:3"), mail(8, 1, "城中告示")});
    open(0);
    ASSERT_TRUE(paneShown());
    EXPECT_EQ(textOf(detail->txtTitle), "开服纪念礼包");
    EXPECT_EQ(textOf(detail->txtContent), "<b>不是标记</b>") << "a mail's text is shown as it is";
    EXPECT_EQ(detail->bnReceive->label().value_or(""), MainMailDetailView::CLAIM_LABEL);
    EXPECT_TRUE(detail->mcSpace->visible());
    EXPECT_EQ(rewardPlaces(), std::vector<double>{225});

    host_->tap(RECEIVE_X, RECEIVE_Y);
    frames(1);
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"GetEmails", "GetEmailGifts"}));
    EXPECT_EQ(lastIntSent(), 7);
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(window->listMail->numItems(), 2) << "the mail stays until the claim is answered";

    // Plays the part of the answer to the claim; it takes out mail 7, the one claimed, and leaves
    // mail 8.
    registry().sendCommand<MainMailGetSuccess>();
    frames(2);
    ASSERT_EQ(window->listMail->numItems(), 1);
    EXPECT_EQ(window->listMail->allItems()[0]->data().as<EmailVO>()->id, 8);
}

TEST_F(MainMailWindowTest, APlainMailOnlyClosesAndATouchOnTheDimmerClosesWithoutClaiming) {
    receive({mail(7, MainMailWindow::TYPE_REWARD, "礼包", "220001:3,150001:5"), mail(8, 1, "城中告示")});
    open(1);
    ASSERT_TRUE(paneShown());
    EXPECT_EQ(detail->bnReceive->label().value_or(""), MainMailDetailView::CLOSE_LABEL);
    EXPECT_FALSE(detail->mcSpace->visible());
    EXPECT_TRUE(rewardPlaces().empty());
    host_->tap(RECEIVE_X, RECEIVE_Y);
    frames(1);
    EXPECT_FALSE(paneShown());

    open(0);
    ASSERT_TRUE(paneShown());
    EXPECT_EQ(rewardPlaces(), (std::vector<double>{175, 275}));
    // The point (10, 10) lies outside the pane; the log still holds a single GetEmails afterwards,
    // so the two rewards were not claimed.
    host_->tap(10, 10);
    frames(1);
    EXPECT_FALSE(paneShown());
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"GetEmails"});
}

} // namespace
} // namespace game
