/*
 * Checks how stages open, what a battle costs and what a win pays, on a small set of tables
 * written for these tests. SetUp writes tables and battle files and then starts the server; a test
 * enters a role, reports battles through finish and compares the answers with the stored role. The
 * client reports its own rewards, so many checks compare what was claimed with what was granted.
 * Stages open in order, which is why tests win the earlier ones first.
 */
#include <gtest/gtest.h>

#include "runtime/bytes/Amf3Writer.h"
#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

constexpr int firstCampaign = 800001;
constexpr int secondCampaign = 800002;
constexpr int stage1 = 900001;
constexpr int stage2 = 900002;
constexpr int stage3 = 900003;
constexpr int stageCoins = 300;
constexpr int stageExperience = 40;
constexpr int stageEnergy = 6;
constexpr int coins = 150001;
/// An item that no gift of the first stage holds; an enemy of the second carries it in a purse of
/// its own, rolled at most twice.
constexpr int egg = 220002;
constexpr int purseRule = 2;
constexpr int purseTimes = 2;

/// Two campaigns, the first of two stages, the second of one; every stage gives coins by its rule
/// (up to 120 a roll) and the first lists the potion among its probable gifts. The second stage's
/// battle file has an enemy with the egg purse.
class CampaignTest : public GameFixture {
protected:
    // Tables and battle files are all written before startServer, so the server never runs on
    // content that is half in place. Taking tables() as the base keeps the fixture's other tables
    // and replaces just the four set here.
    void SetUp() override {
        rt::Value set = tables();
        set.set("CCampaign",
                table({record({{"id", firstCampaign}, {"order", 1}, {"stages", texts({"900001", "900002"})}}),
                       record({{"id", secondCampaign}, {"order", 2}, {"stages", texts({"900003"})}})}));
        set.set("CStage", table({stageRow(stage1, firstCampaign, texts({"150001", "110001"})),
                                 stageRow(stage2, firstCampaign, texts({})),
                                 stageRow(stage3, secondCampaign, texts({}), "../stage_900003")}));
        // Rule 1 gives coins through pool 1, and its 120 is the most one roll can bring. Rule 2
        // gives exactly one egg a roll through pool 2, so the number of rolls is also the limit on
        // eggs.
        set.set("CGiftRule",
                table({record({{"id", 1}, {"item1", texts({"1:50:120:70"})}, {"item2", texts({})}}),
                       record({{"id", purseRule}, {"item1", texts({"2:1:1:100"})}, {"item2", texts({})}})}));
        set.set("CGiftPool", table({record({{"id", 1}, {"items", texts({"150001"})}}),
                                    record({{"id", 2}, {"items", texts({"220002"})}})}));
        writeContent(set);
        // Stage 900001 gets no battle file, so no purse can add to its gifts. The file of stage
        // 900003 really is written, at the place its map address names, so that the purse test
        // shows a refused path and not merely an absent file.
        writeStageFile("stage_900002", purseRule, purseTimes);
        // A name that leads out of the stage folder is not read.
        writeStageFile("../stage_900003", purseRule, purseTimes);
        startServer(":memory:");
    }

    /// A battle file of one enemy with a gift rule of its own, as the content builder writes it.
    void writeStageFile(const std::string& name, int giftRule, int mostTimes) {
        rt::Value unit = rt::Value::object();
        unit.set("giftRule", giftRule);
        unit.set("giftTimesMin", 1);
        unit.set("giftTimesMax", mostTimes);
        rt::Value units = rt::Value::array();
        units.push(unit);
        rt::Value body = rt::Value::object();
        body.set("mapName", "forest");
        body.set("units", units);
        const std::string header = "stage";
        // The header goes in as a zero byte, its length and its letters, here 0, 5 and "stage",
        // with the AMF3 body right behind it. The length has a single byte, so the header must
        // stay below 256 letters.
        rt::Bytes bytes{0, static_cast<std::uint8_t>(header.size())};
        bytes.insert(bytes.end(), header.begin(), header.end());
        rt::Bytes encoded = rt::Amf3Writer::encode(body);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
        const std::filesystem::path file =
            content_ / GameData::stageFolder / (name + GameData::stageExtension);
        // An ofstream does not create folders: without this the open would fail quietly and the
        // stage would simply have no purse.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the server starts.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Without a map address the row points to "stage_" and its id, such as stage_900002, which is
    // the name writeStageFile is given for that stage.
    static rt::Value stageRow(int id, int campaign, rt::Value gifts, std::string mapUrl = {}) {
        return record({{"id", id},
                       {"mapUrl", mapUrl.empty() ? "stage_" + std::to_string(id) : mapUrl},
                       {"campaignId", campaign},
                       {"coins", stageCoins},
                       {"experience", stageExperience},
                       {"energy", stageEnergy},
                       {"giftRule", 1},
                       {"gifts", std::move(gifts)}});
    }
    static rt::Value stageVO(int cid) {
        rt::Value vo = rt::Value::object("game.service.vo.StageVO");
        vo.set("cid", cid);
        vo.set("state", -1);
        return vo;
    }
    // Pairs of id and quantity serve both for the goods a client claims and, in finish, for the
    // enemies it has beaten.
    static rt::Value rewards(std::initializer_list<std::pair<int, int>> goods) {
        rt::Value list = rt::Value::array();
        for (auto [cid, qty] : goods) {
            rt::Value vo = rt::Value::object("game.service.vo.RewardVO");
            vo.set("cid", cid);
            vo.set("qty", qty);
            list.push(vo);
        }
        return list;
    }
    // A win of -1 reports a loss, 1 to 3 the stars earned. The campaign sent is the first one even
    // for stage 900003 of the second, and such a report is still expected to succeed. The kills
    // matter to the rewards, because they set how many rolls the claimed goods may come from.
    rt::Value finish(int stage, int win, rt::Value collected = rewards({}), int kills = 2) {
        rt::Value vo = rt::Value::object("game.service.vo.BattleFinishVO");
        vo.set("campaignCid", firstCampaign);
        vo.set("stageCid", stage);
        vo.set("rewards", std::move(collected));
        vo.set("killWaves", rewards({{600001, kills}}));
        vo.set("win", win);
        return call("BattleFinish", vo);
    }
    /// Each campaign's state and its stages' states, in answer order.
    std::vector<std::vector<int>> campaignStates() {
        rt::Value list = call("GetCampaigns", nullptr)["data"]["value"];
        std::vector<std::vector<int>> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The campaign's own state comes first, so {1, -1, -2} is an open campaign with one
            // open and one locked stage.
            std::vector<int> states{list[i]["state"].toInt()};
            for (std::size_t s = 0; s < list[i]["stages"].size(); ++s)
                states.push_back(list[i]["stages"][s]["state"].toInt());
            out.push_back(states);
        }
        return out;
    }
    // Reads the role from the store anew and returns a copy, so a value kept from before a battle
    // stays as it was. A role must have been entered first, or there is nothing to dereference.
    Role role() { return *roles().role(*roles().roleOfSession(token)); }
};

TEST_F(CampaignTest, AStageOpensWhenTheOneBeforeIsWonAndKeepsItsBestStars) {
    enter("hero");
    // A campaign is 0 while closed and 1 once open. A stage is -2 while locked, -1 when open but
    // not yet won, and afterwards its best number of stars.
    EXPECT_EQ(campaignStates(), (std::vector<std::vector<int>>{{1, -1, -2}, {0, -2}}));

    rt::Value won = finish(stage1, 2);
    ASSERT_EQ(state(won), ServerState::success);
    EXPECT_EQ(won["data"].asObject()->className, "game.service.vo.BattleFinishResultVO");
    EXPECT_EQ(won["data"]["win"].toInt(), 2);
    EXPECT_EQ(won["data"]["nextStageCid"].toInt(), stage2);
    EXPECT_EQ(won["data"]["nextCampaignCid"].toInt(), 0) << "the stage's own campaign is open already";
    EXPECT_EQ(campaignStates(), (std::vector<std::vector<int>>{{1, 2, -1}, {0, -2}}));

    EXPECT_EQ(finish(stage1, 3)["data"]["nextStageCid"].toInt(), 0) << "a second win opens nothing new";
    // One star after three must not lower the record: the last check of this test still finds 3.
    finish(stage1, 1);
    // Winning the last stage of a campaign opens the next campaign together with its first stage,
    // so both ids are filled, unlike after stage 900001.
    rt::Value last = finish(stage2, 1);
    EXPECT_EQ(last["data"]["nextStageCid"].toInt(), stage3);
    EXPECT_EQ(last["data"]["nextCampaignCid"].toInt(), secondCampaign);
    EXPECT_EQ(campaignStates(), (std::vector<std::vector<int>>{{1, 3, 1}, {1, -1}}))
        << "stars stay at their best";
}

TEST_F(CampaignTest, AStartIsRefusedForALockedStageOrWithoutEnergyAndTakesTheEnergy) {
    enter("hero");
    EXPECT_EQ(state(call("BattleStart", stageVO(stage2))), ServerState::stageNotOpen);
    // An id that is in no table is told apart from a stage that exists but is locked.
    EXPECT_EQ(state(call("BattleStart", stageVO(123))), ServerState::notFound);
    EXPECT_EQ(state(finish(stage2, 3)), ServerState::stageNotOpen) << "no win of a locked stage";

    const int before = role().energy;
    ASSERT_EQ(state(call("BattleStart", stageVO(stage1))), ServerState::success);
    EXPECT_EQ(role().energy, before - stageEnergy);

    Role tired = role();
    tired.energy = stageEnergy - 1;
    // Dating the count to the present leaves no elapsed time for which energy could be given back,
    // which might lift the 5 set here to the 6 a start costs.
    tired.energyCountedAt = now_;
    roles().saveRole(tired);
    EXPECT_EQ(state(call("BattleStart", stageVO(stage1))), ServerState::notEnoughEnergy);
    EXPECT_EQ(role().energy, stageEnergy - 1) << "a refused start takes nothing";
}

TEST_F(CampaignTest, AWinGrantsTheStagesGainsAndOnlyTheRewardsItsGiftsCanGive) {
    enter("hero");
    const int coinsBefore = role().coins;
    // Two kills roll at most six times: up to 720 coins by the rule, and up to six potions, which
    // the stage lists; the egg is in no gift of the stage.
    rt::Value won = finish(stage1, 3, rewards({{coins, 5000}, {GameFixture::potion, 2}, {egg, 1}}));
    ASSERT_EQ(state(won), ServerState::success);
    const rt::Value& things = won["data"]["getThings"];
    // Of the 5000 coins claimed only 6 * 120 = 720 are granted; with the stage's own 300 the win
    // adds 1020.
    EXPECT_EQ(role().coins, coinsBefore + stageCoins + 720);
    EXPECT_EQ(things["roleVO"]["coins"].toInt(), role().coins);
    // The position of the potion among the gains is left open, so the whole list is searched,
    // while the egg may not appear anywhere in it.
    bool potion = false;
    for (std::size_t i = 0; i < things["bagItemsList"].size(); ++i) {
        EXPECT_NE(things["bagItemsList"][i]["cid"].toInt(), egg);
        potion = potion || things["bagItemsList"][i]["cid"].toInt() == GameFixture::potion;
    }
    EXPECT_TRUE(potion);
}

// What an enemy's own purse drops is granted up to what that purse can give, and only in its
// stage.
TEST_F(CampaignTest, AWinGrantsWhatTheStagesEnemiesCarryInPursesOfTheirOwn) {
    enter("hero");
    // Quantities are summed over all rows, so the count holds even if the eggs lie in several
    // stacks.
    auto eggs = [this] {
        int count = 0;
        for (const ItemRow& item : roles().itemsOf(role().id))
            count += item.cid == egg ? item.qty : 0;
        return count;
    };
    ASSERT_EQ(state(finish(stage1, 3, rewards({{egg, 1}}))), ServerState::success);
    EXPECT_EQ(eggs(), 0) << "the first stage has no purse";
    // The win of the first stage above is what opens this one. Five eggs are claimed, but two
    // rolls of one egg each allow just two.
    ASSERT_EQ(state(finish(stage2, 3, rewards({{egg, 5}}))), ServerState::success);
    EXPECT_EQ(eggs(), purseTimes);
    ASSERT_EQ(state(finish(stage3, 3, rewards({{egg, 5}}))), ServerState::success);
    // The count covers all three wins, so staying at 2 means that the third added nothing.
    EXPECT_EQ(eggs(), purseTimes) << "the third stage's file lies outside the stage folder";
}

TEST_F(CampaignTest, ALossIsAnsweredAsLostAndChangesNothing) {
    enter("hero");
    const Role before = role();
    // The 100 coins lie well within what a win could grant, so it is the loss and not the limit
    // that withholds them.
    rt::Value lost = finish(stage1, -1, rewards({{coins, 100}}));
    ASSERT_EQ(state(lost), ServerState::success);
    EXPECT_EQ(lost["data"]["win"].toInt(), -1);
    EXPECT_EQ(lost["data"]["nextStageCid"].toInt(), 0);
    EXPECT_EQ(role().coins, before.coins);
    EXPECT_EQ(role().exp, before.exp);
    EXPECT_EQ(campaignStates().front(), (std::vector<int>{1, -1, -2}));
}

TEST_F(CampaignTest, TheVeteranHasWonTheTutorialsTwoStages) {
    enter("veteran");
    // Both stages of the first campaign stand at three stars from the start, so the second
    // campaign is already open with its stage not yet won.
    EXPECT_EQ(campaignStates(), (std::vector<std::vector<int>>{{1, 3, 3}, {1, -1}}));
}

} // namespace
} // namespace practice
