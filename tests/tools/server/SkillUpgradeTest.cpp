/*
 * Sends the SkillUpgrade command to the fixture's server and checks both its answer and the rows
 * left behind. SetUp picks one skill of one beast of the veteran's role, prepare writes coins,
 * stones and level straight into the store, and each test then calls the command and reads the
 * store afresh. One test follows a rise that is paid for, the other two refusals that leave the
 * level as it was.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

// A beast's skill rises for its role's coins and stones, up to the beast's own level.
class SkillUpgradeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rt::Value start = enter("veteran");
        role = roles().role(start["data"]["roleVO"]["roleId"].toInt()).value();
        // The loop runs on after a match, so of several beasts of this kind the last one is kept.
        for (const BeastRow& candidate : roles().beastsOf(role.id))
            if (candidate.cunitId == beastKind)
                beast = candidate;
        ASSERT_GT(beast.id, 0);
        std::vector<SkillRow> skills = roles().skillsOf(role.id, beast.id);
        ASSERT_FALSE(skills.empty());
        skill = skills.front();
    }
    void prepare(int coins, int stones, int level) {
        // Read again, so that saving changes the coins alone and does not put back older values
        // from the field.
        Role saved = roles().role(role.id).value();
        saved.coins = coins;
        roles().saveRole(saved);
        roles().setItemQty(roles().stackOf(role.id, stone)->id, stones);
        roles().setSkillLevel(skill.id, level);
    }

    Role role;
    BeastRow beast;
    SkillRow skill;
};

TEST_F(SkillUpgradeTest, ABeastsSkillRisesForTheRolesCoinsAndAnswersTheBeast) {
    prepare(1000, 5, 1);
    rt::Value answer = call("SkillUpgrade", intVO(static_cast<int>(skill.id)));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result["unitVO"].asObject()->className, "game.service.vo.UnitVO") << "a beast is a unit";
    EXPECT_EQ(result["unitVO"]["id"].toInt(), beast.id);
    EXPECT_EQ(result["skillVO"]["beastId"].toInt(), beast.id) << "the answer goes to the beast's window";
    EXPECT_EQ(result["skillVO"]["level"].toInt(), 2);
    // 1000 coins less 300 for the rise from level 1 to 2; the stones go from 5 to 4.
    EXPECT_EQ(result["roleCoins"].toInt(), 700);
    ASSERT_EQ(result["itemsChangeList"].size(), 1u);
    EXPECT_EQ(result["itemsChangeList"][0]["qty"].toInt(), 4);
    EXPECT_EQ(roles().role(role.id)->coins, 700);
    EXPECT_EQ(roles().skill(skill.id)->level, 2);
}

TEST_F(SkillUpgradeTest, ABeastsSkillStopsAtTheBeastsLevelAndAnotherRolesBeastIsNotFound) {
    prepare(5000, 10, beast.level);
    EXPECT_EQ(state(call("SkillUpgrade", intVO(static_cast<int>(skill.id)))), ServerState::skillCannotRise);
    EXPECT_EQ(roles().role(role.id)->coins, 5000) << "nothing is taken";
    EXPECT_EQ(roles().skill(skill.id)->level, beast.level);

    enter("mira", "mira'1,v1.0.0");
    // This still fills the veteran's role, so coins, stones and level all allow the rise and only
    // the session's owner is wrong.
    prepare(5000, 10, 1);
    EXPECT_EQ(state(call("SkillUpgrade", intVO(static_cast<int>(skill.id)), "mira'1,v1.0.0")),
              ServerState::notFound);
    EXPECT_EQ(roles().skill(skill.id)->level, 1);
}

} // namespace
} // namespace practice
