/*
 * Checks the level list, the sweep and the fight reports of one game mode, through its model and
 * its window. SetUp fills three level rows and the gift tables, so that a reward roll has a single
 * outcome. A test gives the model its level records with takeLevels, or lets the first show ask
 * for them, and then hands made-up answers straight to the model's handlers. The model joins
 * records to rows and the window shows the result, so a test that reads rows needs the levels, a
 * show and some frames first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/Cwudishouxue.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "game/modules/wudishouxue/views/WudishouxueItemView.h"
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

// Ids of the table rows. A record from the server carries one of them as its cid, next to an id of
// its own.
constexpr int FIRST = 1300001;
constexpr int SECOND = 1300002;
constexpr int THIRD = 1300003;

class WudishouxueWindowTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The third level has no gift rules, and no test gives it a record, so it stays locked
        // throughout.
        fillTable<CwudishouxueDBModel>(table({{"1300001", level(FIRST, "1;2")},
                                              {"1300002", level(SECOND, "2")},
                                              {"1300003", level(THIRD, "")}}));
        // Each rule has one entry and leads to a pool with one item, which takes the chance out of
        // a roll: rule 1 yields seven of 150001 and rule 2 one of 110001.
        fillTable<CGiftRuleDBModel>(
            table({{"1", record({{"id", 1}, {"item1", rt::Value::array({"1:7:7:100"})}})},
                   {"2", record({{"id", 2}, {"item1", rt::Value::array({"2:1:1:100"})}})}}));
        fillTable<CGiftPoolDBModel>(
            table({{"1", record({{"id", 1}, {"items", rt::Value::array({"150001"})}})},
                   {"2", record({{"id", 2}, {"items", rt::Value::array({"110001"})}})}}));
        caveSkins = layouts().load("wudishouxue");
        window = registry().fetchView<WudishouxueWindow>();
        window->registerKUI(WudishouxueWindow::LAYOUT);
        model = registry().fetchModel<WudishouxueModel>();
    }
    void tearDownContent() override {
        window = nullptr;
        model = nullptr;
        caveSkins = nullptr;
        RewardsFixture::tearDownContent();
    }
    static rt::Value level(int id, const std::string& rules) {
        std::vector<rt::Value> ids;
        // Each character but the separator becomes an id of its own, so rule ids must be single
        // digits here: "1;2" gives two ids and an empty string none.
        for (char c : rules)
            if (c != ';')
                ids.emplace_back(std::string(1, c));
        return record({{"id", id},
                       {"icon", "Bmp_Face"},
                       {"energy", 10},
                       {"exp", 600},
                       {"coins", 1000},
                       {"giftTip", rt::Value::array({"金币", "强化石", "宠物蛋"})},
                       {"giftRuls", rt::Value::array(std::move(ids))}});
    }
    static rt::Value state(int id, int cid, bool passed, bool played = false) {
        auto vo = rt::make<WudishouxueVO>();
        // The two ids are easily mixed up: id is the record's own and is what newUnlockID refers
        // to, while cid names the table row.
        vo->id = id;
        vo->cid = cid;
        vo->passed = passed;
        vo->todayPlay = played;
        return rt::Value(vo);
    }
    // Code 0 is an accepted request, and the tests use 31 for a refused one.
    static rt::Ref<HTTPResponseVO> answer(rt::Value data, int code = 0) {
        auto vo = rt::make<HTTPResponseVO>();
        vo->state = code;
        vo->data = std::move(data);
        return vo;
    }
    static rt::Value finishResult(int nextId, int nextCid) {
        auto vo = rt::make<WudishouxueFinishResultVO>();
        vo->getThings = rt::make<GetThingsVO>();
        // The 250 coins differ from the level's 1000, so a test can tell an answer's coins from
        // the table's.
        vo->getThings->roleCoins = 250;
        vo->getThings->bagItemsList = rt::Value::array({});
        // The next level that the answer names, as record id and row id; the tests pass 0 and 0
        // for none.
        vo->nextId = nextId;
        vo->nextCid = nextCid;
        return rt::Value(vo);
    }
    void show() {
        window->show(false);
        // The rows are built over the frames after the show, and the first level is chosen once
        // they are there.
        frames(8);
    }
    WudishouxueItemView& row(std::size_t index) {
        // Both steps throw on a mistake, at() for a missing row and the reference cast for a row
        // of another type, so a wrong index cannot read stray memory.
        return dynamic_cast<WudishouxueItemView&>(*window->listLevels->allItems().at(index));
    }
    /// The rewards of the last "WudishouxueFinish" sent: each item's count.
    std::vector<std::pair<int, int>> lastRewardsSent() {
        // Reads the last request as cid and count pairs in the order sent, so a test can check the
        // order of the rolls too.
        const rt::Value rewards = lastSentData()["rewards"];
        std::vector<std::pair<int, int>> out;
        for (std::size_t i = 0; i < rewards.size(); ++i)
            out.emplace_back(rewards[i]["cid"].toInt(), rewards[i]["qty"].toInt());
        return out;
    }

    rt::Ref<WudishouxueWindow> window;
    rt::Ref<WudishouxueModel> model;
    rt::Ref<rt::Package> caveSkins;

private:
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.sprite("KUI_WudishouxueItemUI",
                       {picture("bg", "Bmp_Row", 0, 0), empty("ldIcon", 5, 5, 280, 95),
                        picture("mcChallenge", "Bmp_Face", 200, 50), picture("mcLock", "Bmp_Face", 100, 30),
                        picture("selectedFlag", "Bmp_Row", 0, 0)});
        // The level list has an empty container that takes as many rows as there are levels, while
        // the beast list below has three fixed slots.
        library.sprite("KUI_WudiLevelList", {empty("mcContainer", 0, 0, 290, 468)});
        library.sprite("KUI_WudiBeastList", {empty("item0", 0, 0, 80, 80), empty("item1", 100, 0, 80, 80),
                                             empty("item2", 200, 0, 80, 80)});
        library.sprite("KUI_WudiSweepGiftList", {empty("mcContainer", 0, 0, 700, 96)});
        library.sprite("KUI_WudishouxueSweepUI",
                       {picture("bg", "Bmp_Pane", -390, -170),
                        part("listGifts", "KUI_WudiSweepGiftList", -350, -96), text("txtCoins", -50, 34),
                        text("txtExps", 100, 34), button("bnOK", -74, 90)});
        library.sprite(
            "KUI_WudishouxueUI",
            {picture("bg", "Bmp_Pane", -450, -306), part("listLevels", "KUI_WudiLevelList", -410, -242),
             text("txtTimes", 110, -236), text("txtEnergy", 310, -236), text("txtExp", 110, -194),
             text("txtCoins", 310, -194), text("txtReward1", -40, -110), text("txtReward2", -40, -76),
             text("txtReward3", -40, -42), part("listBeast", "KUI_WudiBeastList", -40, 42),
             button("bnStart", -30, 248), button("bnSweep", 200, 248),
             part("mcSweep", "KUI_WudishouxueSweepUI"), picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Row", 290, 105).picture("Bmp_Pane", 900, 620);
        return library;
    }
};

TEST_F(WudishouxueWindowTest, EveryTableRowIsALevelAndTakesTheFirstRecordOfItsId) {
    // Four records meet three rows: 12 repeats the row of 11, 13 names a row that does not exist,
    // and the third row gets nothing.
    model->takeLevels(rt::Value::array({state(11, FIRST, true, true), state(12, FIRST, false),
                                        state(13, 1399999, false), state(14, SECOND, false)}));
    ASSERT_EQ(model->arData().size(), 3u);
    EXPECT_EQ(model->arData()[0]->stateData->id, 11) << "the first record of the id";
    EXPECT_EQ(model->arData()[1]->stateData->id, 14) << "a record without a row is passed over";
    EXPECT_TRUE(model->arData()[2]->locked()) << "a row without a record";

    show();
    ASSERT_EQ(window->listLevels->numItems(), 3);
    EXPECT_EQ(window->currentLevel(), model->arData()[0]) << "the first row is chosen";
    // Record 11 was played today, so no run is left; record 14 below was not, and shows 1.
    EXPECT_EQ(window->txtTimes->text(), "0");
    EXPECT_EQ(window->txtReward2->text(), "强化石");
    EXPECT_TRUE(window->bnSweep->visible()) << "a passed level";
    EXPECT_TRUE(row(0).mcChallenge->visible());
    EXPECT_FALSE(row(0).mcLock->visible());
    // The challenge mark goes with the chosen row, so the second row lacks it although that level
    // is open.
    EXPECT_FALSE(row(1).mcChallenge->visible());
    EXPECT_TRUE(row(2).mcLock->visible());
    EXPECT_FALSE(row(2).skin()->mouseEnabled()) << "a locked row takes no touches";

    window->listLevels->setSelectedIndex(1);
    EXPECT_EQ(window->txtTimes->text(), "1");
    EXPECT_FALSE(window->bnSweep->visible()) << "open but never passed";
}

TEST_F(WudishouxueWindowTest, ARefusedFetchIsAskedAgainAtTheNextShowUntilTheLevelsArrive) {
    show();
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"GetWudishouxues"});
    // A refusal does not count as loaded, so the next show asks again.
    model->onLevelsAnswer(answer(nullptr, 31));
    window->hide();
    show();
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"GetWudishouxues", "GetWudishouxues"}))
        << "the refusal left the cave empty";
    auto none = rt::make<ArrayVO>();
    // An empty list counts as loaded, although it leaves the rows without records just as the
    // refusal did.
    none->value = rt::Value::array({});
    model->onLevelsAnswer(answer(rt::Value(none)));
    window->hide();
    show();
    EXPECT_EQ(commandsSent().size(), 2u) << "an empty list is an answer";
}

TEST_F(WudishouxueWindowTest, ASweepRollsEveryWavesRuleOnceAndOpensNothing) {
    model->takeLevels(rt::Value::array({state(11, FIRST, true)}));
    show();
    model->requestSweep(model->arData()[0]);
    EXPECT_EQ(commandsSent().back(), "WudishouxueStart");
    // The request carries the row's id and not the record's 11.
    EXPECT_EQ(lastIntSent(), FIRST);
    // A sweep is two requests in a row: the accepted start makes the model roll the rewards and
    // send the finish at once.
    model->onSweepStartAnswer(answer(nullptr));
    ASSERT_EQ(commandsSent().back(), "WudishouxueFinish");
    // The level's rules are "1;2", so the seven of rule 1 come before the one of rule 2.
    EXPECT_EQ(lastRewardsSent(), (std::vector<std::pair<int, int>>{{150001, 7}, {110001, 1}}))
        << "one roll of each rule, in order";

    // The answer names the second level as next on purpose, to show that a sweep ignores it. After
    // a fight the same answer opens that level.
    model->onSweepFinishAnswer(answer(finishResult(21, SECOND)));
    frames(8);
    EXPECT_TRUE(model->arData()[1]->locked()) << "a sweep opens nothing, whatever the answer names";
    EXPECT_EQ(model->newUnlockID, 0);
    EXPECT_TRUE(model->arData()[0]->playedToday());
    EXPECT_EQ(window->txtTimes->text(), "0");
    // Being on the stage is what counts as shown here; the button takes the pane off again.
    ASSERT_TRUE(window->mcSweep->skin()->stage()) << "the pane shows over the window";
    EXPECT_EQ(window->mcSweep->txtCoins->text(), "250");
    tapMiddleOf(*window->mcSweep->bnOK);
    EXPECT_FALSE(window->mcSweep->skin()->stage());
}

TEST_F(WudishouxueWindowTest, AnAnswerOrARowThatComesAfterTheWindowClosedLeavesItAlone) {
    model->takeLevels(rt::Value::array({state(11, FIRST, true)}));
    window->show(false);
    // One frame is too short for the rows, so they are still to come when the window closes.
    frames(1);
    window->hide();
    frames(8);
    EXPECT_FALSE(window->currentLevel()) << "rows built after the close choose nothing";
    // Called directly, as a sweep's answer would do after the player has closed the window.
    window->sweepFinish(rt::make<GetThingsVO>());
    EXPECT_FALSE(window->mcSweep->skin()->visible()) << "a late sweep shows no pane on a closed window";

    show();
    EXPECT_EQ(window->currentLevel(), model->arData()[0]) << "the next show builds and chooses";
}

TEST_F(WudishouxueWindowTest, AFightsReportAnsweredAfterTheRunWasLeftOpensNoWindow) {
    model->takeLevels(rt::Value::array({state(11, FIRST, false)}));
    // Starting sets the model to a fight, but no battle is opened in this test, which is the
    // situation after leaving a run.
    model->wudishouxueStart(model->arData()[0]);
    ASSERT_EQ(model->crtFightingType(), WudishouxueModel::TYPE_FIGHT);
    model->onMidRewardsAnswer(answer(finishResult(0, 0)));
    // The final report is still worth taking: it marks the first level passed and opens the
    // second, though no window tells of it.
    model->onFinishAnswer(answer(finishResult(21, SECOND)));
    EXPECT_FALSE(registry().hasSingleton<WudishouxueMidRewardsWindow>()) << "no mid-run window";
    EXPECT_FALSE(registry().hasSingleton<BattleOverWindow>()) << "no victory";
    EXPECT_TRUE(model->arData()[0]->passed()) << "the level's state is still kept";
    EXPECT_FALSE(model->arData()[1]->locked());
}

TEST_F(WudishouxueWindowTest, TheLevelOpenedByARunGlowsOnceAfterTheList) {
    model->takeLevels(rt::Value::array({state(11, FIRST, false)}));
    // Cleared so that the first show has no glow to play.
    model->newUnlockID = 0;
    show();
    // What the final report's answer does to the levels, without the victory it also opens.
    model->DataChanged = false;
    model->takeLevels(rt::Value::array({state(11, FIRST, true), state(21, SECOND, false)}));
    // This is the id of the new record and not the row's id, matching the 21 given to the second
    // level above.
    model->newUnlockID = 21;
    window->hide();
    // The glow starts from a show, after the rows are built, and clears the id when it has played,
    // so it does not repeat at a later show.
    show();
    EXPECT_EQ(model->newUnlockID, 0) << "the glow has played";
    EXPECT_FALSE(row(1).mcLock->visible());
    // The newly opened level glows without being chosen; the choice stays on the first row.
    EXPECT_EQ(window->currentLevel(), model->arData()[0]);
}

} // namespace
} // namespace game
