/*
 * Builds the two linked sides of an arena and checks where their roles stand, when a side counts
 * as failed, and how it calls its beasts. Each test gets its left side from leftSide, which links
 * both camps before creating their primary units and keeps them in a shared list until teardown.
 * The calling tests drive tryCallUnit directly and then read the side's unit list, leaving out the
 * main role.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/views/units/ArenaUnit.h"
#include "tests/game/modules/battle/scripts/ai/BattleViewCampFixture.h"

namespace game {
namespace {

class ArenaTargetCampTest : public test::BattleViewCampFixture {
protected:
    static constexpr int MIDDLE = 768;

    // The camps go first, while the base fixture they were built on still stands.
    void tearDownContent() override {
        for (const rt::Ref<ArenaTargetCamp>& side : sides)
            side->dispose();
        sides.clear();
        BattleViewCampFixture::tearDownContent();
    }
    /// Both sides of an arena: the left one with the records given, the right one with a role.
    ArenaTargetCamp& leftSide(std::vector<rt::Ref<UnitVO>> records) {
        auto left = rt::make<ArenaTargetCamp>(view, std::move(records), false, UnitCamp::USER);
        auto right =
            rt::make<ArenaTargetCamp>(view, std::vector<rt::Ref<UnitVO>>{unitRecord(90)}, true, UnitCamp::AI);
        left->setTargetCamp(right.get());
        right->setTargetCamp(left.get());
        left->createPrimaryUnit(MIDDLE);
        right->createPrimaryUnit(MIDDLE);
        sides = {left, right};
        return *left;
    }
    /// The called beasts standing in the side's list.
    static std::vector<Unit*> beastsOf(const ArenaTargetCamp& side) {
        std::vector<Unit*> beasts;
        for (const rt::Ref<Unit>& unit : side.units())
            if (unit.get() != side.mainRole())
                beasts.push_back(unit.get());
        return beasts;
    }

    // Left at 0, right at 1. These references keep the camp returned by leftSide alive for the
    // rest of the test.
    std::vector<rt::Ref<ArenaTargetCamp>> sides;
};

TEST_F(ArenaTargetCampTest, PutsEachRoleOnItsSideFacingTheMiddle) {
    ArenaTargetCamp& left = leftSide({unitRecord(1)});
    ArenaUnit* role = left.mainRole();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->x(), MIDDLE - ArenaTargetCamp::SIDE_OFFSET);
    EXPECT_EQ(role->y(), ArenaTargetCamp::SIDE_Y);
    EXPECT_EQ(role->face(), Unit::FACE_RIGHT);
    ArenaUnit* other = sides[1]->mainRole();
    EXPECT_EQ(other->x(), MIDDLE + ArenaTargetCamp::SIDE_OFFSET);
    EXPECT_EQ(other->face(), Unit::FACE_LEFT);
    EXPECT_FALSE(left.isFailed());
    kill(*role);
    EXPECT_TRUE(left.isFailed());
}

TEST_F(ArenaTargetCampTest, ARoleAloneNeverCalls) {
    ArenaTargetCamp& left = leftSide({unitRecord(1)});
    for (int i = 0; i < 50; ++i)
        left.tryCallUnit();
    EXPECT_EQ(left.units().size(), 1u);
}

TEST_F(ArenaTargetCampTest, CallsOneBeastAtATimeAndEachBeastOnce) {
    // The first record becomes the role, so only 2, 3 and 4 are left to be called.
    ArenaTargetCamp& left = leftSide({unitRecord(1), unitRecord(2), unitRecord(3), unitRecord(4)});
    std::set<int> called;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i)
            left.tryCallUnit();
        std::vector<Unit*> beasts = beastsOf(left);
        ASSERT_EQ(beasts.size(), 1u) << "round " << round;
        // insert answers false for an id already in the set, so a beast called twice fails here.
        EXPECT_TRUE(called.insert(beasts[0]->unitVO()->id).second);
        EXPECT_FALSE(beasts[0]->ctrlAI()->paused());
        kill(*beasts[0]);
        // A killed beast is still on its way out; these frames let it leave the list before the
        // next round counts again.
        frames(40);
        EXPECT_TRUE(beastsOf(left).empty());
    }
    EXPECT_EQ(called, (std::set<int>{2, 3, 4}));
    // All three beasts are used up by now, so further tries must add nothing.
    for (int i = 0; i < 40; ++i)
        left.tryCallUnit();
    EXPECT_TRUE(beastsOf(left).empty());
}

} // namespace
} // namespace game
