/*
 * Runs the commands that hatch an egg, move a beast in or out of battle and release a beast, and
 * reads the store after each. Hatching takes one egg from a stack and adds a beast with its
 * skills; releasing removes the beast with its skills and pays goods by level and quality. SetUp
 * gives a second role a beast and an egg, so each command is also tried on something the veteran
 * doesn't own and must then refuse.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/commands/BeastRelease.h"

namespace practice {
namespace {

constexpr int fireEgg = 220001;
// The item id under which a reward lists coins, not an amount.
constexpr int coins = 150001;

// The veteran holds two fire eggs and one snow egg, and the beasts 100006 (level 25, in battle),
// 100010 (22, in battle) and 100049 (18, resting, quality 4).
class BeastsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rt::Value start = enter("veteran");
        role = roles().role(start["data"]["roleVO"]["roleId"].toInt()).value();
        enter("mira", otherToken);
        Role other = firstRoleOf("mira");
        otherBeast = roles().addBeast(BeastRow{0, other.id, beastKind, "别人的", 2, 5, false});
        otherEgg = roles().addItem(ItemRow{0, other.id, fireEgg, 1});
        // The veteran enters last so that the requests are made in its name, which makes the beast
        // and the egg above another role's.
        enter("veteran");
    }
    // Needs at least one egg left, because the stack is dereferenced. The hatching test therefore
    // takes the id once, before it uses up the stack.
    int eggStack() { return static_cast<int>(roles().stackOf(role.id, fireEgg)->id); }
    std::vector<BeastRow> beasts() { return roles().beastsOf(role.id); }
    // Operation 0 takes the beast out of battle and 1 sends it in; 2 is refused as unreadable.
    static rt::Value inOut(std::int64_t beastId, int operation) {
        rt::Value vo = rt::Value::object("game.service.vo.BeastInOutBattleVO");
        vo.set("beastId", static_cast<int>(beastId));
        vo.set("operation", operation);
        return vo;
    }

    static constexpr std::string_view otherToken = "mira'1,v1.0.0";
    Role role;
    std::int64_t otherBeast = 0;
    std::int64_t otherEgg = 0;
};

TEST_F(BeastsTest, HatchingTakesOneEggOfTheStackAndMakesABeastOfItsKindsWithItsSkills) {
    const int stack = eggStack();
    const std::size_t before = beasts().size();
    // left is what the stack should hold after each of the two hatches. The beasts then number
    // before + 2 - 1, and after the second hatch before + 2 - 0.
    for (int left : {1, 0}) {
        rt::Value answer = call("EggHatch", intVO(stack));
        ASSERT_EQ(state(answer), ServerState::success) << left << " left";
        const rt::Value& result = answer["data"];
        EXPECT_EQ(result.asObject()->className, "game.service.vo.EggHatchResultVO");
        EXPECT_EQ(result["cid"].toInt(), fireEgg);
        const rt::Value& beast = result["beastVO"];
        EXPECT_TRUE(beast["cunitId"].toInt() == beastKind || beast["cunitId"].toInt() == 100049);
        EXPECT_EQ(beast["level"].toInt(), 1);
        EXPECT_FALSE(beast["inBattle"].toBool());
        // Once the last egg is gone there may be no stack to find, which counts as 0.
        std::optional<ItemRow> held = roles().stackOf(role.id, fireEgg);
        EXPECT_EQ(held ? held->qty : 0, left);
        ASSERT_EQ(beasts().size(), before + 2 - left);
        EXPECT_EQ(beasts().back().id, beast["id"].toInt()) << "the new beast comes last";
        EXPECT_EQ(roles().skillsOf(role.id, beasts().back().id).size(), beast["skills"].size());
    }
    EXPECT_NE(beasts()[before].cunitId, beasts()[before + 1].cunitId) << "the egg's kinds in turn";

    struct Case {
        const char* what;
        std::int64_t id;
    };
    // The first row sends the id that worked twice above: an emptied stack is answered like an
    // item that never existed.
    for (const Case& c : {Case{"the stack is used up", stack}, Case{"another role's egg", otherEgg},
                          Case{"no such item", 999'999},
                          Case{"a stack that is no egg", roles().stackOf(role.id, potion)->id}}) {
        EXPECT_EQ(state(call("EggHatch", intVO(static_cast<int>(c.id)))), ServerState::notFound) << c.what;
        EXPECT_EQ(beasts().size(), before + 2) << c.what;
    }
}

TEST_F(BeastsTest, ABeastGoesOutOfBattleAndBackAndOnlyTheRolesOwn) {
    const BeastRow first = beasts().front();
    ASSERT_TRUE(first.inBattle);
    // Out first and then back in: the beast starts in battle, so each operation has to change the
    // stored state.
    for (int operation : {0, 1}) {
        rt::Value answer = call("BeastInOutBattle", inOut(first.id, operation));
        ASSERT_EQ(state(answer), ServerState::success);
        EXPECT_EQ(answer["data"]["inBattle"].toBool(), operation == 1);
        EXPECT_EQ(roles().beast(first.id)->inBattle, operation == 1);
    }
    EXPECT_EQ(state(call("BeastInOutBattle", inOut(otherBeast, 1))), ServerState::notFound);
    EXPECT_FALSE(roles().beast(otherBeast)->inBattle);
    EXPECT_EQ(state(call("BeastInOutBattle", inOut(first.id, 2))), ServerState::unreadableRequest);
}

TEST_F(BeastsTest, AReleasedBeastGoesWithItsSkillsAndLeavesWhatItsLevelAndQualityGive) {
    struct Case {
        int level, quality;
        std::vector<Goods> reward;
    };
    // Asked of the rule directly, without a release. Level 18 with quality 4 gives three stones
    // and no coins, and the release below repeats that row through the command.
    for (const Case& c : {Case{1, 1, {{coins, 50}, {stone, 1}}}, Case{10, 2, {{coins, 60}, {stone, 1}}},
                          Case{11, 3, {{coins, 80}, {stone, 2}}}, Case{18, 4, {{stone, 3}}}})
        EXPECT_EQ(BeastRelease::rewardOf(server_->gameData(), c.level, c.quality), c.reward)
            << c.level << "/" << c.quality;

    // The last of the veteran's beasts is the resting one. The two asserts tie it to the reward
    // row of level 18 and quality 4, on which the three stones below depend.
    const BeastRow resting = beasts().back();
    ASSERT_EQ(resting.level, 18);
    ASSERT_EQ(resting.quality, 4);
    // Taken before the release, because the answer tells the gain and the store holds the total.
    const int stonesBefore = roles().stackOf(role.id, stone)->qty;
    rt::Value answer = call("BeastRelease", intVO(static_cast<int>(resting.id)));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.BeastReleaseResultVO");
    EXPECT_EQ(result["oldBeastId"].toInt(), resting.id);
    const rt::Value& gains = result["getThings"]["bagItemsList"];
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0]["cid"].toInt(), stone);
    EXPECT_EQ(gains[0]["qty"].toInt(), 3) << "the record carries the gain";
    EXPECT_EQ(roles().stackOf(role.id, stone)->qty, stonesBefore + 3);
    EXPECT_FALSE(roles().beast(resting.id));
    EXPECT_TRUE(roles().skillsOf(role.id, resting.id).empty());

    // A beast already released is answered like one the role doesn't own, so sending the request
    // again pays nothing more.
    EXPECT_EQ(state(call("BeastRelease", intVO(static_cast<int>(resting.id)))), ServerState::notFound);
    EXPECT_EQ(state(call("BeastRelease", intVO(static_cast<int>(otherBeast)))), ServerState::notFound);
    EXPECT_TRUE(roles().beast(otherBeast));
}

} // namespace
} // namespace practice
