/*
 * Plays cave levels of ten waves through their start, middle and end reports and checks what each
 * one grants, opens or refuses. A start takes the energy and opens a run; finish with type 1
 * reports the middle and with type 2 the end, which closes the run. An end without a middle counts
 * as a sweep and is allowed only on a level already fought through. SetUp enters a veteran with
 * enough level and energy, so a refusal comes from what the test itself arranges.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/CaveRules.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

constexpr int firstLevel = 1300001;
constexpr int secondLevel = 1300002;
constexpr int levelCoins = 500;
constexpr int levelEnergy = 10;
constexpr int coins = 150001;
/// Rule 1 gives coins, up to 120 a roll; rule 2 the potion, one a roll.
constexpr int coinRule = 1;
constexpr int potionRule = 2;

/// Two cave levels whose first five waves drop coins and whose last five drop potions.
class CaveTest : public GameFixture {
protected:
    void SetUp() override {
        rt::Value set = tables();
        set.set("Cwudishouxue", table({level(firstLevel, 1), level(secondLevel, 2)}));
        // The rules have one kind of goods each, so a reward granted for the wrong half of the
        // waves shows up as the wrong item.
        set.set("CGiftRule",
                table({record({{"id", coinRule}, {"item1", texts({"1:50:120:100"})}, {"item2", texts({})}}),
                       record({{"id", potionRule}, {"item1", texts({"2:1:1:100"})}, {"item2", texts({})}})}));
        set.set("CGiftPool", table({record({{"id", 1}, {"items", texts({"150001"})}}),
                                    record({{"id", 2}, {"items", texts({"110001"})}})}));
        writeContent(set);
        startServer(":memory:");
        enter("veteran");
        // Level 30 and 100 energy meet the demands of both caves, and at 10 energy a start the
        // role can begin ten runs. Tests that need a refusal lower these values themselves.
        Role role = this->role();
        role.level = 30;
        role.energy = 100;
        roles().saveRole(role);
    }
    // The ten entries are the gift rules of waves 1 to 10 in order: the middle report is measured
    // against the first five, the end report against the last five and a sweep against all ten.
    static rt::Value level(int id, int order) {
        return record({{"id", id},
                       {"order", order},
                       {"coins", levelCoins},
                       {"exp", 0},
                       {"energy", levelEnergy},
                       {"giftRuls", texts({"1", "1", "1", "1", "1", "2", "2", "2", "2", "2"})}});
    }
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
    rt::Value finish(int cid, int type, rt::Value reported = rewards({})) {
        rt::Value vo = rt::Value::object("game.service.vo.WudishouxueFinishVO");
        vo.set("cid", cid);
        vo.set("type", type);
        vo.set("rewards", std::move(reported));
        return call("WudishouxueFinish", vo);
    }
    rt::Value start(int cid) { return call("WudishouxueStart", intVO(cid)); }
    /// The levels' records as the client reads them: table id, passed, plays spent.
    struct Shown {
        int cid;
        bool passed;
        bool todayPlay;
        // The member-wise comparison lets a whole list of levels be compared in one EXPECT_EQ.
        bool operator==(const Shown&) const = default;
    };
    // Only opened levels are in the answer: a locked one is missing, not marked, so the size of
    // the list tells how far the role has come.
    std::vector<Shown> levels() {
        rt::Value list = call("GetWudishouxues", nullptr)["data"]["value"];
        std::vector<Shown> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(
                Shown{list[i]["cid"].toInt(), list[i]["passed"].toBool(), list[i]["todayPlay"].toBool()});
        return out;
    }
    int potions() {
        int qty = 0;
        for (const ItemRow& item : roles().itemsOf(role().id))
            if (item.cid == potion)
                qty += item.qty;
        return qty;
    }
    /// A run fought through: start, the middle and the end.
    void fightThrough(int cid) {
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(state(start(cid)), 0);
        ASSERT_EQ(state(finish(cid, 1)), 0);
        ASSERT_EQ(state(finish(cid, 2)), 0);
    }
    Role role() { return *roles().role(*roles().roleOfSession(token)); }
};

TEST_F(CaveTest, ARoleStartsWithTheFirstLevelOpenAndARunOpensTheNext) {
    EXPECT_EQ(levels(), (std::vector<Shown>{{firstLevel, false, false}}));
    ASSERT_EQ(state(start(firstLevel)), 0);
    // The energy is taken at the start, before anything is known of how the run ends.
    EXPECT_EQ(role().energy, 100 - levelEnergy);
    EXPECT_EQ(finish(firstLevel, 1)["data"]["nextId"].toInt(), 0) << "the middle opens nothing";
    rt::Value end = finish(firstLevel, 2);
    ASSERT_EQ(state(end), 0);
    EXPECT_GT(end["data"]["nextId"].toInt(), 0);
    EXPECT_EQ(end["data"]["nextCid"].toInt(), secondLevel);
    // One play is behind the first level, yet todayPlay is still false: it turns true only when no
    // play is left for the day.
    EXPECT_EQ(levels(), (std::vector<Shown>{{firstLevel, true, false}, {secondLevel, false, false}}));
}

TEST_F(CaveTest, EachReportGrantsOnlyWhatItsWavesCanDropAndTheMiddleOnceARun) {
    ASSERT_EQ(state(start(firstLevel)), 0);
    const int coinsBefore = role().coins;
    const int potionsBefore = potions();
    // Waves 1 to 5 drop coins, at most 120 for each of 8 enemies of 5 waves; no potions.
    rt::Value middle = finish(firstLevel, 1, rewards({{coins, 300}, {potion, 4}}));
    ASSERT_EQ(state(middle), 0);
    // The 300 coins are far below the limit of 8 * 5 * 120 = 4800 and are granted in full, while
    // the four potions in the same report are dropped without refusing it.
    EXPECT_EQ(role().coins, coinsBefore + 300);
    EXPECT_EQ(potions(), potionsBefore) << "the first waves drop no potions";
    EXPECT_EQ(state(finish(firstLevel, 1, rewards({{coins, 300}}))), ServerState::alreadyClaimed);
    EXPECT_EQ(role().coins, coinsBefore + 300);
    // Waves 6 to 10 drop potions; the level adds its coins.
    ASSERT_EQ(state(finish(firstLevel, 2, rewards({{coins, 300}, {potion, 4}}))), 0);
    // The 300 added here are those of the middle report. The 300 claimed at the end are not
    // granted, because the last five waves drop no coins, so the end brings just the level's 500.
    EXPECT_EQ(role().coins, coinsBefore + 300 + levelCoins);
    EXPECT_EQ(potions(), potionsBefore + 4);
    EXPECT_EQ(state(finish(firstLevel, 2)), ServerState::caveNotStarted) << "the run is over";
}

TEST_F(CaveTest, ASweepOfAPassedLevelRollsEveryWaveOnceAndOpensNothing) {
    EXPECT_EQ(state(start(firstLevel)), 0);
    // Leaving out the middle turns this end into a sweep, which a level not yet passed does not
    // allow.
    EXPECT_EQ(state(finish(firstLevel, 2)), ServerState::caveNotCleared) << "never fought through";
    ASSERT_NO_FATAL_FAILURE(fightThrough(firstLevel));
    // The second level, open but never fought through, cannot be swept either.
    ASSERT_EQ(state(start(secondLevel)), 0);
    // Being open is not enough: the second level was opened by the run above but has not been
    // passed.
    EXPECT_EQ(state(finish(secondLevel, 2)), ServerState::caveNotCleared);

    ASSERT_EQ(state(start(firstLevel)), 0);
    const int coinsBefore = role().coins;
    const int potionsBefore = potions();
    // One roll of each of ten rules: five of coins, five potions.
    rt::Value sweep = finish(firstLevel, 2, rewards({{coins, 1000}, {potion, 9}}));
    ASSERT_EQ(state(sweep), 0);
    EXPECT_EQ(sweep["data"]["nextId"].toInt(), 0);
    // The claimed 1000 coins are cut to five rolls of 120, which is 600, and the level's 500 come
    // on top: 1100 in all. The nine potions are cut to five in the same way.
    EXPECT_EQ(role().coins, coinsBefore + 5 * 120 + levelCoins);
    EXPECT_EQ(potions(), potionsBefore + 5);
    EXPECT_EQ(levels().size(), 2u);
}

TEST_F(CaveTest, AStartIsRefusedAndTakesNothingWhenTheLevelCannotBePlayed) {
    // This run and the sweep below use up both plays of the day. The run also opens the second
    // level, without which the cases on that level would be refused as locked before their own
    // reason could show.
    ASSERT_NO_FATAL_FAILURE(fightThrough(firstLevel));
    ASSERT_EQ(state(start(firstLevel)), 0);
    ASSERT_EQ(state(finish(firstLevel, 2)), 0) << "the day's second play, a sweep";
    // Each case breaks one condition and meets the others, so the expected state can come from
    // that condition alone.
    struct Case {
        const char* what;
        int cid;
        int level;
        int energy;
        int state;
    };
    for (const Case& c : {
             Case{"no such level", 1300009, 30, 100, ServerState::notFound},
             Case{"a role below the cave's level", secondLevel, 19, 100, ServerState::caveRoleTooLow},
             Case{"the day's plays spent", firstLevel, 30, 100, ServerState::caveNoPlaysLeft},
             Case{"an energy point short", secondLevel, 30, levelEnergy - 1, ServerState::notEnoughEnergy},
         }) {
        // Level and energy are both set anew for each case, so nothing carries over from the case
        // before.
        Role role = this->role();
        role.level = c.level;
        role.energy = c.energy;
        roles().saveRole(role);
        EXPECT_EQ(state(start(c.cid)), c.state) << c.what;
        EXPECT_EQ(this->role().energy, c.energy) << c.what;
    }
    EXPECT_EQ(levels()[0], (Shown{firstLevel, true, true})) << "no play left today";
    now_ += CaveRules::dayMillis;
    EXPECT_EQ(levels()[0], (Shown{firstLevel, true, false})) << "a new day";
    Role role = this->role();
    // The last case left the role with 9 energy, one short of the price, which could refuse the
    // start for a reason other than the plays.
    role.energy = 100;
    roles().saveRole(role);
    EXPECT_EQ(state(start(firstLevel)), 0);
}

TEST_F(CaveTest, ALockedLevelIsRefusedAndALostRunIsSimplyLeft) {
    // The second level stays locked until the first has been fought through.
    EXPECT_EQ(state(start(secondLevel)), ServerState::caveLevelLocked);
    ASSERT_EQ(state(start(firstLevel)), 0);
    ASSERT_EQ(state(finish(firstLevel, 1)), 0);
    // The run is lost and never reported: the next start begins a run of its own.
    ASSERT_EQ(state(start(firstLevel)), 0);
    EXPECT_EQ(state(finish(firstLevel, 1)), 0) << "a new run reports its middle again";
    // A play is counted when a run ends, not when it starts, so two starts without an end leave
    // the level as it was, although each start took its energy.
    EXPECT_EQ(levels()[0], (Shown{firstLevel, false, false})) << "a lost run spends no play";
    // A run is open at this moment, but it belongs to the first level, and a report must name the
    // level that was started.
    EXPECT_EQ(state(finish(secondLevel, 1)), ServerState::caveNotStarted) << "another level's run";
}

} // namespace
} // namespace practice
