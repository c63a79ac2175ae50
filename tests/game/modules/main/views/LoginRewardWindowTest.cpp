/*
 * Drives the login reward window through the shared main model and checks which day is masked,
 * marked or claimable. The fixture sets the server clock to NOW, so a test makes a gift due or not
 * by the time it passes to giftState, which writes the next claim time and the next day's index to
 * the model. Tests show the window, let frames pass, then read the cells' pictures or tap the grid
 * and look at the commands sent.
 */
#include <gtest/gtest.h>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/LoginRewardItemView.h"
#include "game/modules/main/views/LoginRewardWindow.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

class LoginRewardWindowTest : public test::RewardsFixture {
protected:
    // 1 June 2020, noon, as the server's clock.
    static constexpr double NOW = 1591012800000;
    // The grid's left edge on the stage, 354; with GRID_Y, 224, it has to follow the layout, or
    // tapCell misses the cells.
    static constexpr double GRID_X = 640 - 286;
    static constexpr double GRID_Y = 384 - 160;

    void SetUp() override {
        RewardsFixture::SetUp();
        ServerDateTime::setServerTime(rt::Date{NOW});
        model = registry().fetchModel<MainModel>();
        window = registry().fetchView<LoginRewardWindow>();
        window->registerKUI(LoginRewardWindow::LAYOUT);
    }
    void tearDownContent() override {
        // The clock is static and would otherwise carry this test's time into the next one.
        ServerDateTime::reset();
        model = nullptr;
        window = nullptr;
        RewardsFixture::tearDownContent();
    }
    void giftState(int next, double dueAt) {
        model->setLoginNextTime(rt::Date{dueAt});
        model->setLoginRewardIndex(next);
    }
    void showWindow() {
        window->show(false);
        frames(6);
    }
    rt::Ref<LoginRewardItemView> cell(int day) {
        return rt::cast<LoginRewardItemView>(
            window->listReward->allItems().at(static_cast<std::size_t>(day - 1)));
    }
    /// "mask", "mark" or "-" for a cell showing neither.
    std::string stateOf(int day) {
        rt::Ref<LoginRewardItemView> c = cell(day);
        if (c->mcMask->visible())
            return c->mcEnable->visible() ? "mask+mark" : "mask";
        return c->mcEnable->visible() ? "mark" : "-";
    }
    void tapCell(int day) {
        // Days count from 1, so day 1 is touched at 354 + 40 = 394 and day 2 one COLUMN_SPACE
        // further right.
        host_->tap(GRID_X + LoginRewardWindow::COLUMN_SPACE * (day - 1) + 40, GRID_Y + 50);
        frames(1);
    }

    rt::Ref<MainModel> model;
    rt::Ref<LoginRewardWindow> window;
};

TEST_F(LoginRewardWindowTest, AGiftIsDueWithoutATimeBefore2014OrOnceTheServerClockPassedIt) {
    struct Case {
        const char* what;
        double at;
        bool due;
    };
    const std::vector<Case> cases = {
        {"no time", 0, true},
        {"a time of 2013", 1370000000000, true},
        {"a time passed", NOW - 1000, true},
        {"a time ahead", NOW + 90000, false},
    };
    for (const Case& c : cases) {
        model->setLoginNextTime(rt::Date{c.at});
        EXPECT_EQ(LoginRewardWindow::isGiftDue(*model), c.due) << c.what;
    }
}

TEST_F(LoginRewardWindowTest, CellsShowTheClaimedTheDueAndTheComingDays) {
    giftState(2, NOW - 1000);
    showWindow();
    ASSERT_EQ(window->listReward->allItems().size(), 3u);
    EXPECT_EQ(stateOf(1), "mask");
    EXPECT_EQ(stateOf(2), "mark");
    EXPECT_EQ(stateOf(3), "-");
    EXPECT_EQ(textOf(cell(1)->txtDaily), "已领取");
    EXPECT_EQ(textOf(cell(2)->txtDaily), "第2天");
    EXPECT_EQ(textOf(cell(2)->txtCount), "×200");
    EXPECT_EQ(cell(2)->icon()->label(), "150001");

    // The answer to the claim moves the gift on; the binding redraws the grid.
    giftState(3, NOW + 86400000);
    frames(1);
    EXPECT_EQ(stateOf(2), "mask");
    EXPECT_EQ(stateOf(3), "-") << "tomorrow's gift is not due yet";
}

TEST_F(LoginRewardWindowTest, OnlyTheDueGiftOfTheDayIsClaimed) {
    giftState(2, NOW + 90000);
    showWindow();
    tapCell(2);
    tapCell(1);
    tapCell(3);
    EXPECT_TRUE(commandsSent().empty()) << "not due yet, claimed, and to come";

    // The window stays open: moving the time from 90 s ahead to 1 s past is enough to make the
    // same tap claim.
    giftState(2, NOW - 1000);
    tapCell(2);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"GetLoginGifts"});
    EXPECT_EQ(lastIntSent(), 2);
}

} // namespace
} // namespace game
