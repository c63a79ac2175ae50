/*
 * Checks a hero training run in HeroTrainingModel: getting opponents, starting a fight and
 * reporting a win. The role's level selects the training row, and fightingIndex selects one of the
 * row's five reward tuples. Opponents reach the model through a simulated answer with fetch() or
 * directly with takeOpponents(). A start stores the fighters and the tuple of the current place,
 * and the drop counts, gift rule and win report then draw on them. Requests that went out are read
 * from `received`.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/config/models/tables/CHeroTraining.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/BattleVOs.h"
#include "tests/game/service/ServiceFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

// SetUp fills a single CHeroTraining row, with id 30, so a role of level 12 finds none.
constexpr int LEVEL_WITH_ROW = 30;
constexpr int LEVEL_WITHOUT_ROW = 12;

rt::Ref<RoleAndBeastsVO> opponent(int id, int beasts) {
    auto role = rt::make<RoleVO>();
    role->id = id;
    role->cunitId = 999991;
    role->level = 30;
    role->name = "对手" + std::to_string(id);
    auto vo = rt::make<RoleAndBeastsVO>();
    vo->role = role;
    rt::Value list = rt::Value::array();
    for (int i = 0; i < beasts; ++i) {
        auto beast = rt::make<UnitVO>();
        // Beast ids derive from the role's id, so a test can tell whose beast it sees: opponent
        // 502 has 5020 and 5021.
        beast->id = id * 10 + i;
        list.push(rt::Value(beast));
    }
    vo->beasts = list;
    return vo;
}

rt::Ref<HeroTrainingOpponentVO> opponents(int count, int fightingIndex) {
    auto vo = rt::make<HeroTrainingOpponentVO>();
    rt::Value list = rt::Value::array();
    // Roles get the ids 500, 501 and so on, with 0, 1, 2, 0, 1 beasts, so place 2 holds opponent
    // 502 with two beasts.
    for (int i = 0; i < count; ++i)
        list.push(rt::Value(opponent(500 + i, i % 3)));
    vo->opponents = list;
    vo->fightingIndex = fightingIndex;
    return vo;
}

class HeroTrainingModelTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        HTTPSevice::Instance().setHttpHost(GATEWAY);
        // Place 0 uses rewards1, place 1 rewards2 and so on. In "2:5:7:300" the numbers are the
        // lowest and highest drop count, the gift rule and the coins. rewards4 is too short, which
        // blocks a start at place 3, and rewards5 holds separate numbers instead of one text.
        fillTable<CHeroTrainingDBModel>(
            table({{"30", record({{"id", LEVEL_WITH_ROW},
                                  {"rewardsLevel", 4},
                                  {"rewards1", rt::Value::array({"2:5:7:300"})},
                                  {"rewards2", rt::Value::array({"3:3:8:0"})},
                                  {"rewards3", rt::Value::array({"1:2:9:500"})},
                                  {"rewards4", rt::Value::array({"1:2"})},
                                  {"rewards5", rt::Value::array({1, 2, 9, 900})}})}}));
        // The refusal test compares the alert with the text of row 890947, so the row has to be
        // here.
        fillTable<CLanguageDBModel>(
            table({{"890947", record({{"id", 890947}, {"zh_cn", "没有可以挑战的对手了"}})},
                   {"890023", record({{"id", 890023}, {"zh_cn", "提示"}})}}));
        fillTable<CUtilityItemDBModel>(table({{"150001", record({{"id", 150001}})}}));
        model = registry().fetchModel<HeroTrainingModel>();
        atLevel(LEVEL_WITH_ROW);
    }
    void tearDownService() override {
        model = nullptr;
        // Asks exists() first, so that Instance() is not called when there is no service to
        // dispose of.
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }

    // Puts a new role into MainModel with nothing but a level set. Opponents already held keep the
    // row of the earlier level, so call this before they are taken.
    void atLevel(int level) {
        auto role = rt::make<RoleVO>();
        role->level = level;
        registry().fetchModel<MainModel>()->setCurrentRoleVO(role);
    }
    /// Fetches the opponents and lets the answer arrive.
    void fetch(int state, const rt::Ref<HeroTrainingOpponentVO>& record) {
        rt::Value plain = record ? rt::toPlain(rt::Value(record)) : rt::Value(nullptr);
        answer = [state, plain](const test::Received&) { return envelope(state, plain); };
        model->requestGetOpponents();
        frames(2);
    }
    std::size_t sent(const std::string& command) const {
        // Compares the whole method name, so a command whose name contains another's is not
        // counted for it.
        std::size_t count = 0;
        for (const test::Received& r : received)
            count += r.method == "game.service.responders." + command + "Responder.request";
        return count;
    }
    // Call this only after a request has arrived, since it reads the last element of `received`.
    rt::Ref<AMF3VO> lastRecord() const { return received.back().envelope.as<HTTPRequestVO>()->data; }

    rt::Ref<HeroTrainingModel> model;
};

TEST_F(HeroTrainingModelTest, AStartWithoutAnOpponentOrARowAlertsAndSendsNothing) {
    struct Case {
        const char* what;
        int fetchState;
        int count, fightingIndex, level;
    };
    // The refused fetch has to stay first: once opponents are held, requestGetOpponents() sends
    // nothing, and the refusal would never be met. The short tuple is the "1:2" of place 3.
    for (const Case& c : {
             Case{"after a refused fetch", 3, 5, 0, LEVEL_WITH_ROW},
             Case{"with fewer opponents than the index", 0, 2, 3, LEVEL_WITH_ROW},
             Case{"with every opponent beaten", 0, 5, -1, LEVEL_WITH_ROW},
             Case{"past the fifth place", 0, 5, 5, LEVEL_WITH_ROW},
             Case{"without a row for the level", 0, 5, 0, LEVEL_WITHOUT_ROW},
             Case{"with a tuple of fewer than four numbers", 0, 5, 3, LEVEL_WITH_ROW},
         }) {
        atLevel(c.level);
        // The first case fetches and is refused; the others take an answer's record.
        if (c.fetchState != 0)
            fetch(c.fetchState, opponents(c.count, c.fightingIndex));
        else
            model->takeOpponents(opponents(c.count, c.fightingIndex));
        // Counted after the fetch, so that the first case's own request is not taken for a start.
        const std::size_t before = received.size();
        model->requestHeroTrainingStart();
        frames(2);
        EXPECT_EQ(received.size(), before) << c.what;
        EXPECT_EQ(topBoxText("txtContent"), "没有可以挑战的对手了") << c.what;
        // Closes every box, so the next case cannot read this one's alert as its own.
        while (boxCount() > 0)
            closeTopBox(), frames(1);
    }
}

TEST_F(HeroTrainingModelTest, OpponentsComeOnceARunAndTheRowIsChosenByTheLevelTheyCameAt) {
    fetch(0, opponents(5, 2));
    ASSERT_TRUE(model->hasOpponents());
    EXPECT_EQ(model->opponents().size(), 5u);
    EXPECT_EQ(model->fightingIndex(), 2);
    ASSERT_TRUE(model->cTrainingVO());
    EXPECT_EQ(model->cTrainingVO()->rewardsLevel, 4);

    int heard = 0;
    // Added after the first fetch, so heard counts the second request alone.
    model->addEventListener(HeroTrainingModel::OPPONENTS_GETED,
                            rt::Listener::fn([&heard](rt::Event&) { ++heard; }));
    atLevel(LEVEL_WITHOUT_ROW);
    // The role now has level 12, which has no row. A model that looked the row up again would lose
    // its tuples in the middle of a run.
    model->requestGetOpponents();
    frames(2);
    EXPECT_EQ(heard, 1) << "held opponents are announced at once";
    EXPECT_EQ(sent("GetHeroTrainingOpponent"), 1u);
    EXPECT_EQ(model->level(), LEVEL_WITH_ROW) << "a level gained in the run keeps the row";
}

TEST_F(HeroTrainingModelTest, AStartFightsTheCurrentOpponentWithItsBeastsByThePlacesTuple) {
    fetch(0, opponents(5, 2));
    // The start stays unanswered: its answer would open the battle.
    answer = nullptr;
    model->requestHeroTrainingStart();
    frames(2);
    ASSERT_EQ(sent("HeroTrainingStart"), 1u);
    EXPECT_EQ(rt::cast<IntVO>(lastRecord())->value, 502);
    ASSERT_EQ(model->unitsChallenged().size(), 3u) << "the role, then its two beasts";
    EXPECT_EQ(model->unitsChallenged()[0]->id, 502);
    EXPECT_EQ(model->unitsChallenged()[2]->id, 5021);
    // Place 2 takes rewards3, "1:2:9:500", as four numbers; the third of them, 9, is the gift rule
    // checked next.
    EXPECT_EQ(model->rewardRule(), (std::vector<int>{1, 2, 9, 500}));
    EXPECT_EQ(model->battleGiftRule(), 9);
}

TEST_F(HeroTrainingModelTest, DropCountsLieBetweenTheTuplesLowestAndHighest) {
    struct Case {
        int index;
        std::set<int> counts;
    };
    // The highest number is left out of the draw: 2:5 gives 2, 3 or 4. Where both are equal, as in
    // 3:3, that number is still given.
    for (const Case& c : {Case{0, {2, 3, 4}}, Case{1, {3}}}) {
        model->takeOpponents(opponents(5, c.index));
        model->requestHeroTrainingStart();
        std::set<int> seen;
        // The whole set is compared, so each possible count has to turn up; with three equally
        // likely counts, 400 draws make a miss practically impossible.
        for (int i = 0; i < 400; ++i)
            seen.insert(model->getDropRuleTimes());
        EXPECT_EQ(seen, c.counts) << "place " << c.index;
    }
}

TEST_F(HeroTrainingModelTest, AWinReportsTheBattlesRewardsWithTheTuplesCoins) {
    struct Case {
        int index;
        int coins;
    };
    for (const Case& c : {Case{0, 300}, Case{1, 0}}) {
        // Starts each case from an emptied BattleModel, so that the 300 coins of the first cannot
        // show up in the second, which expects 0.
        registry().fetchModel<BattleModel>()->clearData();
        model->takeOpponents(opponents(5, c.index));
        // The win is reported for the opponent and tuple that the start stored, so the start has
        // to come first.
        model->requestHeroTrainingStart();
        model->requestWinTraining();
        frames(2);
        auto finish = rt::cast<HeroTrainingFinishVO>(lastRecord());
        ASSERT_TRUE(finish) << c.index;
        EXPECT_EQ(finish->opponentRoldId, 500 + c.index);
        // Sums the rewards of row 150001 alone, as the list may hold others; an entry that is no
        // RewardVO comes out null and is passed over.
        int coins = 0;
        for (std::size_t i = 0; i < finish->rewards.size(); ++i)
            if (rt::Ref<RewardVO> reward = finish->rewards[i].as<RewardVO>(); reward && reward->cid == 150001)
                coins += reward->qty;
        EXPECT_EQ(coins, c.coins) << "a tuple of no coins adds none";
    }
}

} // namespace
} // namespace game
