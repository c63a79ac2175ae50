// A campaign fight by hand on the built content: the veteran starts the new stage of the first
// campaign, walks his swordsman with the stick and with the keys, strikes a combo with the attack
// button held, fires his first skill from its button and calls a beast from its call button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The stick's centre on a 1280 x 768 screen, and the attack button's.
constexpr double STICK_X = 150;
constexpr double STICK_Y = 768 - 150;
constexpr double ATTACK_X = 1280 - 112;
constexpr double ATTACK_Y = 768 - 112;
/// Near enough to an enemy for the swordsman's blade.
constexpr double REACH = 180;

class HandFightJourney : public BattleJourneyFixture {
protected:
    game::PrimaryUnit& role() { return *game::PrimaryUnit::current(); }

    void startTheNewStage() {
        ASSERT_NO_FATAL_FAILURE(enterTheHub());
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        ASSERT_NO_FATAL_FAILURE(BattleJourneyFixture::startTheStage(NEW_STAGE));
    }
    /// The distance to the nearest living enemy.
    double nearestEnemy() {
        double best = 1e9;
        for (const rt::Ref<game::Unit>& enemy : control()->botsCamp()->units())
            if (enemy->state() != game::UnitState::DEAD)
                best = std::min(best, std::abs(enemy->x() - role().x()));
        return best;
    }
    void holdStick(double dx, double dy) {
        driver->run("press " + std::to_string(STICK_X + 10) + " " + std::to_string(STICK_Y));
        driver->run("move " + std::to_string(STICK_X + dx) + " " + std::to_string(STICK_Y + dy));
    }
};

TEST_F(HandFightJourney, TheSwordsmanWalksStrikesAComboFiresASkillAndCallsABeastByHand) {
    startTheNewStage();
    ASSERT_TRUE(control());
    game::UserCamp& camp = *control()->userCamp();
    EXPECT_FALSE(camp.autoFighting());

    // The stick: the role runs while it is held off centre and stops when it is let go.
    double start = role().x();
    holdStick(45, 0);
    driver->frames(12);
    EXPECT_EQ(role().state(), game::UnitState::RUN);
    EXPECT_GT(role().x(), start + 50);
    driver->run("release");
    driver->frames(2);
    EXPECT_NE(role().state(), game::UnitState::RUN);
    shot("hand-stick");

    // The keys: D runs right; letting go stops.
    double before = role().x();
    driver->run("key D down");
    driver->frames(8);
    EXPECT_GT(role().x(), before);
    driver->run("key D up");
    driver->frames(2);
    EXPECT_NE(role().state(), game::UnitState::RUN);

    // Up to the enemy, then the attack button held: the combo counter counts the hits.
    holdStick(45, 0);
    for (int i = 0; i < 24 * 20 && nearestEnemy() > REACH; ++i)
        driver->frames(1);
    driver->run("release");
    ASSERT_LE(nearestEnemy(), REACH);
    driver->run("press " + std::to_string(ATTACK_X) + " " + std::to_string(ATTACK_Y));
    driver->frames(36);
    game::BattleCombHitsTip& combo = *view().hitCombTip.get();
    EXPECT_GE(combo.count(), 3);
    EXPECT_TRUE(combo.showing());
    shot("hand-combo");
    driver->run("release");
    driver->frames(6);

    // The first skill button fires once the role is free to (not reeling from a hit), and holds
    // every skill button for a moment.
    auto& second = dynamic_cast<game::BattleUnitSkillItem&>(*view().listRoleSkills->allItems().at(1));
    bool fired = false;
    for (int i = 0; i < 20 && !fired; ++i) {
        driver->tap("listRoleSkills.item0");
        fired = role().state() == game::UnitState::SKILL;
        if (!fired)
            driver->frames(6);
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(second.forbidden());
    driver->frames(2);
    shot("hand-skill");

    // A call button whose beast is not in the field brings it in, in place of the present one.
    int slot = 0;
    for (const rt::Ref<orvane::ListItem>& item : view().listUnits->allItems()) {
        auto& button = dynamic_cast<game::BattleUnitForCallItem&>(*item);
        if (button.beast() && !button.isInField())
            break;
        ++slot;
    }
    ASSERT_LT(slot, 3);
    game::Reinforcement* present = camp.reinforcement();
    driver->tap("listUnits.item" + std::to_string(slot));
    driver->frames(24);
    ASSERT_TRUE(camp.reinforcement());
    EXPECT_NE(camp.reinforcement(), present);
    EXPECT_NE(camp.reinforcement()->state(), game::UnitState::DEAD);
    EXPECT_FALSE(camp.autoFighting());
    shot("hand-beast");

    driver->tap("bnExit");
    driver->frames(2);
    driver->tap("bnYes");
    driver->frames(60);
}

} // namespace
} // namespace journeys
