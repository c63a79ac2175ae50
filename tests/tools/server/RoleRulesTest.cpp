/*
 * Checks the rules for energy and goods as plain functions on the game's tables, with no server
 * and no clock but the times passed in.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/RoleRules.h"

namespace practice {
namespace {

TEST(RoleRules, EnergyGrowsAPointEverySixMinutesUpToTheLevelsCap) {
    GameData data = GameData::fromTables(GameFixture::tables());
    constexpr double start = 1'000'000;
    constexpr double point = RoleRules::energyPointMillis;
    struct Case {
        const char* what;
        int energy;
        double elapsed;
        int points;
        int secondsToNext;
    };
    // Level 1 caps at 62.
    for (const Case& c : {
             // A point takes 360 seconds. After 2.5 points 50 has become 52 and half a point, 180
             // seconds, is still to wait. 100 points would make 150 but stop at 62, where the wait
             // is 0. A gift's 70 is neither cut to the cap nor raised, and negative time takes
             // nothing away.
             Case{"just counted", 50, 0, 50, 360},
             Case{"a second later", 50, 1000, 50, 359},
             Case{"one point later", 50, point, 51, 360},
             Case{"two and a half points later", 50, 2.5 * point, 52, 180},
             Case{"long enough to fill", 50, 100 * point, 62, 0},
             Case{"full already", 62, 0, 62, 0},
             Case{"above the cap, from a gift", 70, point, 70, 0},
             Case{"a clock that went back", 50, -point, 50, 360},
         }) {
        Role role;
        role.energy = c.energy;
        role.energyCountedAt = start;
        RoleRules::Energy energy = RoleRules::energyAt(role, data, start + c.elapsed);
        EXPECT_EQ(energy.points, c.points) << c.what;
        EXPECT_EQ(energy.secondsToNext, c.secondsToNext) << c.what;
    }
}

TEST(RoleRules, GoodsAreReadAsIdAndCount) {
    // Text without a colon means a count of 1.
    EXPECT_EQ(GameData::readGoods("110021:2"), (Goods{110021, 2}));
    EXPECT_EQ(GameData::readGoods("150001"), (Goods{150001, 1}));
    EXPECT_EQ(GameData::kindOf(700041), GameData::kindEquipment);
}

} // namespace
} // namespace practice
