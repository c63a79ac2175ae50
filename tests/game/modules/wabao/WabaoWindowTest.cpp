/*
 * Drives the digging window: its free and paid digs, the count-downs to the next free one, and the
 * pane that reveals what was found. The role record in the main model says when each dig was last
 * made, and the window works its texts and the kind each button sends from that record and the
 * server time. A dig's answer comes in through the command, which starts the reveal and, a moment
 * later, a refresh of the texts. Time passes by running frames, so role comes before show, and
 * frames follow wherever a timer or a reveal is awaited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/wabao/commands/WabaoCommand.h"
#include "game/modules/wabao/models/WabaoModel.h"
#include "game/modules/wabao/views/WabaoRewardPane.h"
#include "game/modules/wabao/views/WabaoRewardPaneBig.h"
#include "game/modules/wabao/views/WabaoWindow.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

// The server time that each show starts from, in milliseconds; the ages given to role are counted
// back from it.
constexpr double WABAO_WINDOW_NOW = 1.7e12;
constexpr double WABAO_WINDOW_MINUTE = 60'000;
constexpr double WABAO_WINDOW_HOUR = 60 * WABAO_WINDOW_MINUTE;
/// Frames of a second and of one find's reveal, with a frame to spare.
constexpr int SECOND_FRAMES = 25;
// A result of three finds takes three of these before the full list shows.
constexpr int REVEAL_FRAMES = 13;

class WabaoWindowTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        ServerDateTime::setServerTime(rt::Date{WABAO_WINDOW_NOW});
        // The window's words come from these records. In the second one the placeholder takes the
        // time left, so six minutes read "06:00后免费".
        fillTable<CLanguageDBModel>(table({
            {"890733", record({{"id", 890733}, {"zh_cn", "免费"}})},
            {"890737", record({{"id", 890737}, {"zh_cn", "[$_var0$]后免费"}})},
            {"890738", record({{"id", 890738}, {"zh_cn", "今日免费次数已用完"}})},
        }));
        skins = layouts().load("wabao");
        main = registry().fetchModel<MainModel>();
        main->setUserVO(rt::make<UserVO>());
        window = registry().fetchView<WabaoWindow>();
        window->registerKUI(WabaoWindow::LAYOUT);
        // Built once, so that each show works the texts out at once, at the server time set.
        role(0, {}, {});
        show();
        window->hide();
    }
    void tearDownContent() override {
        ServerDateTime::reset();
        // The timers live in a process-wide manager, so one left running would fire in the next
        // test.
        orvane::GTimerManager::Instance().removeAllTimeout();
        window = nullptr;
        main = nullptr;
        skins = nullptr;
        RewardsFixture::tearDownContent();
    }

    /// The role with its gold count and the age of each dig (none for never).
    void role(int goldCount, std::optional<double> goldAge, std::optional<double> diamondAge) {
        auto r = rt::make<RoleVO>();
        r->coinDiggingDailyTimes = goldCount;
        // An empty age gives the time 0, which stands for never. An age of 0 is something else: a
        // dig made at this very moment, with its whole wait ahead.
        r->coinDiggingTime = rt::Date{goldAge ? WABAO_WINDOW_NOW - *goldAge : 0};
        r->diamondDiggingTime = rt::Date{diamondAge ? WABAO_WINDOW_NOW - *diamondAge : 0};
        main->setCurrentRoleVO(r);
    }
    void show() {
        // The time is set back at each show, so the frames run before it do not shorten a wait.
        // The six frames below stay short of a second, so no tick has changed the texts when a
        // test reads them.
        ServerDateTime::setServerTime(rt::Date{WABAO_WINDOW_NOW});
        window->show(false);
        frames(6);
    }
    std::vector<std::string> texts() {
        return {textOf(window->txtGold), textOf(window->txtGoldTime), textOf(window->txtDiamond),
                textOf(window->txtDiamondTime)};
    }
    void tap(const rt::Ref<rt::DisplayObject>& object) {
        // The bounds are taken in stage coordinates, so the tap hits the object's middle wherever
        // the layout puts it.
        rt::Rectangle bounds = object->getBounds(&stage());
        host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(1);
    }
    void tapTheDimmer() {
        // A point near the stage's corner, away from the buttons. Such a tap closes the pane once
        // the full list shows.
        host_->tap(2, 2);
        frames(1);
    }
    static rt::Value finds(std::initializer_list<int> cids) {
        // The order of the cids matters: the pane lists finds in this order and reveals them from
        // the end.
        rt::Value list = rt::Value::array();
        for (int cid : cids)
            list.push(rt::Value::object().set("cid", cid).set("qty", 1));
        return list;
    }
    WabaoRewardPane& pane() { return *window->mcRewardPane; }
    int revealed() {
        rt::Value datum = pane().mcItem->data();
        // 0 means that no find is shown, so a test's finds must not use it as a cid.
        return datum.isNothing() ? 0 : datum["cid"].toInt();
    }
    std::vector<int> listed() {
        std::vector<int> cids;
        // Reads the inner pane's list, which is filled after the last reveal and emptied on
        // closing.
        for (const rt::Ref<orvane::ListItem>& item : pane().mcRewardPane->listGifts->allItems())
            cids.push_back(item->data()["cid"].toInt());
        return cids;
    }

    rt::Ref<WabaoWindow> window;
    rt::Ref<MainModel> main;
    rt::Ref<rt::Package> skins;

private:
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.sprite("KUI_WabaoSingleItemUI",
                       {clip("mcBg", "KUI_ItemBgWithColor"), empty("ldIcon", 0, 0, 76, 76)});
        library.sprite("KUI_WabaoGiftRow", {empty("mcContainer", 0, 0, 665, 96)});
        library.sprite("KUI_WabaoRewardPaneBigUI", {part("listGifts", "KUI_WabaoGiftRow", -332, -52)});
        // The pane nests the single item of the reveal and the full list, and is itself a part of
        // the window's layout below.
        library.sprite("KUI_WabaoRewardPaneUI", {clip("mcBgAnimation", "KUI_ItemBgWithColor"),
                                                 part("mcItem", "KUI_WabaoSingleItemUI", -38, -38),
                                                 part("mcRewardPane", "KUI_WabaoRewardPaneBigUI")});
        library.sprite(
            "KUI_WabaoWindowUI",
            {picture("bg", "Bmp_Pane", -410, -280), text("txtGold", -314, 66), text("txtGoldTime", -358, 100),
             text("txtDiamond", 82, 66), text("txtDiamondTime", 38, 100), text("txtOwnCoins", -216, 218),
             text("txtOwnDiamonds", 20, 218), button("bnGoldSingle", -358, 0), button("bnGoldTen", -178, 0),
             button("bnDiamondSingle", 38, 0), button("bnDiamondTen", 218, 0),
             part("mcRewardPane", "KUI_WabaoRewardPaneUI"), picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Pane", 820, 570);
        return library;
    }
};

TEST_F(WabaoWindowTest, TheDigTextsComeFromTheRoleRecordAndNameTheKindThatTheSingleDigsSend) {
    struct Case {
        const char* what;
        int goldCount;
        std::optional<double> goldAge, diamondAge;
        std::vector<std::string> texts;
        int goldKind, diamondKind;
        bool timer;
    };
    // A gold dig is free again after ten minutes, up to ten a day, and a diamond dig after 24
    // hours. Four minutes after a gold dig 06:00 remain, and 23 hours after a diamond dig
    // 01:00:00. At ten gold digs no gold wait runs, however recent the last one. Kinds 1 and 4 are
    // the free single digs, 2 and 5 the paid ones, and the timer runs while at least one wait
    // does.
    for (const Case& c : {
             Case{"never dug", 0, {}, {}, {"免费", "0/10", "免费", "0/1"}, 1, 4, false},
             Case{"nine gold digs, the last four minutes ago",
                  9,
                  4 * WABAO_WINDOW_MINUTE,
                  {},
                  {"x1000", "06:00后免费", "免费", "0/1"},
                  2,
                  4,
                  true},
             Case{"ten gold digs today",
                  10,
                  1 * WABAO_WINDOW_MINUTE,
                  25 * WABAO_WINDOW_HOUR,
                  {"x1000", "今日免费次数已用完", "免费", "0/1"},
                  2,
                  4,
                  false},
             Case{"a diamond dig 23 hours ago",
                  3,
                  11 * WABAO_WINDOW_MINUTE,
                  23 * WABAO_WINDOW_HOUR,
                  {"免费", "3/10", "x100", "01:00:00后免费"},
                  1,
                  5,
                  true},
         }) {
        role(c.goldCount, c.goldAge, c.diamondAge);
        show();
        EXPECT_EQ(texts(), c.texts) << c.what;
        EXPECT_EQ(window->goldSingleKind(), c.goldKind) << c.what;
        EXPECT_EQ(window->diamondSingleKind(), c.diamondKind) << c.what;
        EXPECT_EQ(window->timerRunning(), c.timer) << c.what;
        window->hide();
        EXPECT_FALSE(window->timerRunning()) << c.what << ": hiding stops the count-down";
    }
}

TEST_F(WabaoWindowTest, TheCountDownsTickToFreeAndTheTimerStopsWithTheLastWait) {
    // Two seconds remain for gold and one for diamonds, so the waits end at different ticks. Gold
    // counts in minutes and seconds, diamonds with hours in front.
    role(9, 10 * WABAO_WINDOW_MINUTE - 2000, 24 * WABAO_WINDOW_HOUR - 1000);
    show();
    EXPECT_EQ(texts(), (std::vector<std::string>{"x1000", "00:02后免费", "x100", "00:00:01后免费"}));
    frames(SECOND_FRAMES);
    EXPECT_EQ(textOf(window->txtDiamond), "免费");
    EXPECT_EQ(textOf(window->txtDiamondTime), "") << "a count-down that ends leaves the count empty";
    EXPECT_EQ(textOf(window->txtGoldTime), "00:01后免费");
    // The gold wait still needs the timer after the diamond wait has ended.
    EXPECT_TRUE(window->timerRunning());
    frames(SECOND_FRAMES);
    // The gold count comes back as 9/10 when its wait ends, unlike the diamond count, which stays
    // empty.
    EXPECT_EQ(texts(), (std::vector<std::string>{"免费", "9/10", "免费", ""}));
    EXPECT_EQ(window->goldSingleKind(), 1);
    EXPECT_EQ(window->diamondSingleKind(), 4);
    EXPECT_FALSE(window->timerRunning());
}

TEST_F(WabaoWindowTest, AFreeDiamondDigAndARunningGoldWaitEmptyTheDiamondCountAtTheFirstTick) {
    role(10, 1 * WABAO_WINDOW_MINUTE, {});
    show();
    EXPECT_FALSE(window->timerRunning()) << "at ten gold digs no wait runs";
    // Showing the open window again works everything out anew, so no hide is needed in between.
    role(2, 5 * WABAO_WINDOW_MINUTE, {});
    show();
    ASSERT_TRUE(window->timerRunning());
    frames(SECOND_FRAMES);
    // The gold wait's tick redraws the diamond side too, and there a free dig has no count, where
    // a show gives 0/1.
    EXPECT_EQ(textOf(window->txtDiamondTime), "");
    EXPECT_EQ(textOf(window->txtGoldTime), "04:59后免费");
}

TEST_F(WabaoWindowTest, EachButtonSendsItsKind) {
    role(0, {}, {});
    show();
    // With no dig made yet both single buttons send their free kinds, 1 and 4; the ten-dig buttons
    // send 3 and 6.
    for (auto [button, kind] : {std::pair{window->bnGoldSingle, 1},
                                {window->bnGoldTen, 3},
                                {window->bnDiamondSingle, 4},
                                {window->bnDiamondTen, 6}}) {
        tap(button);
        EXPECT_EQ(commandsSent().back(), "TreasuresDigging");
        EXPECT_EQ(lastIntSent(), kind);
    }
    // Both waits run now, six minutes for gold and 22 hours for diamonds, so the same two buttons
    // send the paid kinds.
    role(9, 4 * WABAO_WINDOW_MINUTE, 2 * WABAO_WINDOW_HOUR);
    show();
    tap(window->bnGoldSingle);
    EXPECT_EQ(lastIntSent(), 2);
    tap(window->bnDiamondSingle);
    EXPECT_EQ(lastIntSent(), 5);
}

TEST_F(WabaoWindowTest, TheFindsAreRevealedLastFirstThenListedInOrderAndATapWaitsForTheList) {
    role(0, {}, {});
    show();
    registry().sendCommand<WabaoCommand>(finds({150001, 220001, 110001}));
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::REVEALING);
    // The first reveal starts with the command itself, before a frame has run.
    EXPECT_EQ(revealed(), 110001);
    frames(REVEAL_FRAMES);
    EXPECT_EQ(revealed(), 220001);
    // A tap while finds are pending neither closes the pane nor skips one: the next find still
    // comes after its usual frames.
    tapTheDimmer();
    frames(REVEAL_FRAMES);
    EXPECT_EQ(revealed(), 150001);
    // The last find has left the queue but its reveal still runs, so an empty queue does not mean
    // that the pane may close.
    EXPECT_EQ(pane().pendingCount(), 0u);
    tapTheDimmer();
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::REVEALING)
        << "a tap during the last find's reveal does not close the pane before the list shows";
    EXPECT_TRUE(pane().visible());
    frames(REVEAL_FRAMES);
    ASSERT_EQ(pane().stage(), WabaoRewardPane::Stage::SHOWING_ALL);
    // The list builds its rows over these frames.
    frames(4);
    EXPECT_EQ(listed(), (std::vector<int>{150001, 220001, 110001}));
    tapTheDimmer();
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::HIDDEN);
    EXPECT_FALSE(pane().visible());
    EXPECT_TRUE(listed().empty()) << "closing empties the list";
}

TEST_F(WabaoWindowTest, AnEmptyResultListsNothingAtOnceAndOneTapClosesIt) {
    role(0, {}, {});
    show();
    // With nothing to reveal the pane goes straight to the full list, so it can still be closed by
    // a tap.
    registry().sendCommand<WabaoCommand>(rt::Value::array());
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::SHOWING_ALL);
    tapTheDimmer();
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::HIDDEN);
}

TEST_F(WabaoWindowTest, ADigRefreshesTheTextsFromTheNewRecordAMomentLater) {
    role(0, {}, {});
    show();
    // The new record is in place before the answer, as the delayed refresh reads whatever record
    // is current when it runs.
    role(1, 0, {});
    registry().sendCommand<WabaoCommand>(finds({110001}));
    EXPECT_EQ(textOf(window->txtGold), "免费") << "not before the moment has passed";
    frames(4);
    EXPECT_EQ(textOf(window->txtGold), "x1000");
    EXPECT_EQ(textOf(window->txtGoldTime), "09:59后免费") << "a moment of the wait has passed";
}

TEST_F(WabaoWindowTest, ALateAnswerTimerOrRevealDoesNothingToAClosedWindow) {
    role(0, {}, {});
    show();
    registry().sendCommand<WabaoCommand>(finds({110001, 220001}));
    role(1, 0, {});
    // The window closes before the refresh is due and while the first of the two finds is still
    // being revealed.
    window->hide();
    // Two seconds outlast the refresh, both reveals and a tick of the timer, so each of them would
    // have shown itself by now.
    frames(SECOND_FRAMES * 2);
    EXPECT_EQ(textOf(window->txtGold), "免费") << "the refresh after the dig does not run once hidden";
    EXPECT_FALSE(window->timerRunning());
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::HIDDEN) << "the reveal stops with the window";
    registry().sendCommand<WabaoCommand>(finds({110001}));
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::HIDDEN) << "an answer after closing reveals nothing";
    EXPECT_FALSE(window->timerRunning());
    show();
    EXPECT_EQ(pane().stage(), WabaoRewardPane::Stage::HIDDEN) << "the next show starts without a reveal";
    // The text skipped while hidden is caught up here, since a show reads the current record.
    EXPECT_EQ(textOf(window->txtGold), "x1000");
}

} // namespace
} // namespace game
