// A campaign fight by hand on the built content: the veteran starts the new stage of the first
// campaign, walks his swordsman with the stick and with the keys, strikes a combo with the attack
// button held, fires his first skill from its button and calls a beast from its call button; then
// he fights on by hand through every wave to the victory, calling another beast when the first
// falls, and the victory's stars (two, for the fallen beast) and gifts reach the bag.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/PrimaryRoleAI.h"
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
/// Where the hand policy stands to strike: this near along the road and across it.
constexpr double STRIKE_X = 110;
constexpr double STRIKE_Y = 24;
/// The stick's throw.
constexpr double STICK_THROW = 45;
/// The hand policy decides this often, in frames.
constexpr int DECISION_FRAMES = 3;

class HandFightJourney : public BattleJourneyFixture {
protected:
    game::PrimaryUnit& role() { return *game::PrimaryUnit::current(); }

    void startTheNewStage() {
        ASSERT_NO_FATAL_FAILURE(enterTheHub());
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        ASSERT_NO_FATAL_FAILURE(tapStage(NEW_STAGE));
        holdingsBefore = holdingsBeforeTheBattle();
        driver->tap("bnStart");
        ASSERT_TRUE(reachTheFight());
    }
    void holdStick(double dx, double dy) {
        driver->run("press " + std::to_string(STICK_X + 10) + " " + std::to_string(STICK_Y));
        driver->run("move " + std::to_string(STICK_X + dx) + " " + std::to_string(STICK_Y + dy));
    }

    // The hand policy: the one finger steers with the stick, holds the attack button or taps a
    // button; it goes to the nearest enemy, strikes it, fires every skill that is ready, calls a
    // beast whenever none fights, and taps past the plot lines.
    enum class Finger { UP, STICK, ATTACK };

    game::Unit* closestEnemy() {
        game::Unit* closest = nullptr;
        double best = 1e18;
        for (const rt::Ref<game::Unit>& enemy : control()->botsCamp()->units()) {
            if (enemy->state() == game::UnitState::DEAD)
                continue;
            // Across the road counts double: the blade reaches far less that way.
            const double distance = std::hypot(enemy->x() - role().x(), 2 * (enemy->y() - role().y()));
            if (distance < best) {
                best = distance;
                closest = enemy.get();
            }
        }
        return closest;
    }
    void liftFinger() {
        if (finger != Finger::UP)
            driver->run("release");
        finger = Finger::UP;
    }
    void steer(double dx, double dy) {
        if (finger != Finger::STICK) {
            liftFinger();
            driver->run("press " + std::to_string(STICK_X) + " " + std::to_string(STICK_Y));
            finger = Finger::STICK;
        }
        const double length = std::max(1.0, std::hypot(dx, dy));
        driver->run("move " + std::to_string(STICK_X + STICK_THROW * dx / length) + " " +
                    std::to_string(STICK_Y + STICK_THROW * dy / length));
    }
    void holdAttack() {
        if (finger == Finger::ATTACK)
            return;
        liftFinger();
        driver->run("press " + std::to_string(ATTACK_X) + " " + std::to_string(ATTACK_Y));
        finger = Finger::ATTACK;
    }
    /// Taps the first skill button that is ready; false when none is, or when the role lacks the
    /// mana for any (a player then fights on with the blade rather than tap in vain).
    bool fireAReadySkill() {
        if (role().mp() < game::PrimaryRoleAI::EXPRESS_MP_COST)
            return false;
        const auto& items = view().listRoleSkills->allItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* skill = dynamic_cast<game::BattleUnitSkillItem*>(items[i].get());
            if (skill && skill->activeabled() && skill->visible()) {
                liftFinger();
                driver->tap("listRoleSkills.item" + std::to_string(i));
                ++skillsFired;
                return true;
            }
        }
        return false;
    }
    /// Taps the call button of a living beast that is ready when no beast fights.
    bool callABeastWhenNoneFights() {
        game::Reinforcement* present = control()->userCamp()->reinforcement();
        if (present && present->state() != game::UnitState::DEAD)
            return false;
        const auto& items = view().listUnits->allItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* button = dynamic_cast<game::BattleUnitForCallItem*>(items[i].get());
            if (button && button->beast() && !button->isDead() && button->cdOver() && !button->forbidden() &&
                !button->isInField()) {
                liftFinger();
                driver->tap("listUnits.item" + std::to_string(i));
                beastsCalledAfterAFall += present != nullptr;
                return true;
            }
        }
        return false;
    }
    void tapPastThePlot() {
        if (!registry().hasSingleton<game::BattlePlotDialogWindow>())
            return;
        game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
        if (plot.isShow() && plot.isViewInited() && !plot.waiting()) {
            liftFinger();
            driver->tapAt(640, 300);
        }
    }
    /// Whether the role stands within the blade's reach of the enemy and faces it.
    bool standsToStrike(const game::Unit& enemy) {
        const double dx = enemy.x() - role().x();
        const bool facing = (dx >= 0) == (role().face() == game::Unit::FACE_RIGHT);
        return facing && std::abs(dx) <= STRIKE_X && std::abs(enemy.y() - role().y()) <= STRIKE_Y;
    }
    /// Steers to the near side of the enemy, or only turns to it when it is near already.
    void approach(const game::Unit& enemy) {
        const double dx = enemy.x() - role().x();
        const double dy = enemy.y() - role().y();
        const bool near = std::abs(dx) <= STRIKE_X && std::abs(dy) <= STRIKE_Y;
        steer(near ? dx : dx - std::copysign(STRIKE_X / 2, dx), dy);
    }
    /// One decision of the hand policy while the wave is fought.
    void fightAStep() {
        game::Unit* enemy = closestEnemy();
        if (!enemy) {
            liftFinger();
            return;
        }
        if (callABeastWhenNoneFights())
            return;
        if (std::abs(enemy->x() - role().x()) <= REACH && std::abs(enemy->y() - role().y()) <= STRIKE_Y &&
            role().state() != game::UnitState::SKILL && fireAReadySkill())
            return;
        if (standsToStrike(*enemy))
            holdAttack();
        else
            approach(*enemy);
    }
    /// A level-30 swordsman's beasts do not fall to the first campaign's enemies by themselves:
    /// the nearest enemy deals the fighting beast a blow as heavy as its HP, through the battle's
    /// own hurt.
    void fellTheBeast() {
        game::Reinforcement* beast = control()->userCamp()->reinforcement();
        game::Unit* enemy = closestEnemy();
        if (!beast || beast->state() == game::UnitState::DEAD || !enemy)
            return;
        beast->hurt(beast->hp(), 0, enemy, false, false, true);
        beastFelled = beast->state() == game::UnitState::DEAD;
    }
    /// Frames of the hand policy until the battle is over; in the second wave the fighting beast
    /// falls once.
    bool fightOnByHand() {
        for (int i = 0;
             i < FIGHT_FRAMES && control() && control()->state() != game::CampaignBattle::STATE_OVER; ++i) {
            if (i % DECISION_FRAMES == 0) {
                const int state = control()->state();
                if (state == game::CampaignBattle::STATE_FIGHTING)
                    fightAStep();
                else if (state == game::CampaignBattle::STATE_PLOT)
                    tapPastThePlot();
                else
                    liftFinger();
                if (!beastFelled && control()->level == 1 && state == game::CampaignBattle::STATE_FIGHTING)
                    fellTheBeast();
                if (state != lastState && state == game::CampaignBattle::STATE_WALKING)
                    shot("hand-walk-" + std::to_string(control()->level));
                lastState = state;
            }
            playFrames(1);
        }
        liftFinger();
        return control() && control()->state() == game::CampaignBattle::STATE_OVER;
    }

    BeforeVictory holdingsBefore;
    Finger finger = Finger::UP;
    int lastState = game::CampaignBattle::STATE_FIGHTING;
    int skillsFired = 0;
    int beastsCalledAfterAFall = 0;
    bool beastFelled = false;
};

TEST_F(HandFightJourney, TheSwordsmanWalksStrikesAComboFiresASkillCallsABeastAndWinsTheStageByHand) {
    startTheNewStage();
    ASSERT_TRUE(control());
    game::UserCamp& camp = *control()->userCamp();
    EXPECT_FALSE(camp.autoFighting());

    // The stick: the role runs while it is held off centre and stops when it is let go.
    double start = role().x();
    holdStick(45, 0);
    playFrames(12);
    EXPECT_EQ(role().state(), game::UnitState::RUN);
    EXPECT_GT(role().x(), start + 50);
    driver->run("release");
    playFrames(2);
    EXPECT_NE(role().state(), game::UnitState::RUN);
    shot("hand-stick");

    // The keys: D runs right; letting go stops.
    double before = role().x();
    driver->run("key D down");
    playFrames(8);
    EXPECT_GT(role().x(), before);
    driver->run("key D up");
    playFrames(2);
    EXPECT_NE(role().state(), game::UnitState::RUN);

    // Up to the enemy, then the attack button held: the combo counter counts the hits.
    for (int i = 0; i < 24 * 20 && closestEnemy() && !standsToStrike(*closestEnemy()); i += DECISION_FRAMES) {
        approach(*closestEnemy());
        playFrames(DECISION_FRAMES);
    }
    liftFinger();
    ASSERT_TRUE(closestEnemy() && standsToStrike(*closestEnemy()));
    holdAttack();
    // The tip hides again soon after the combo's last hit, which may come early when the enemy
    // falls: it is looked at every frame.
    game::BattleCombHitsTip& combo = *view().hitCombTip.get();
    bool comboShown = false;
    for (int i = 0; i < 36; ++i) {
        playFrames(1);
        if (!comboShown && combo.count() >= 3 && combo.showing()) {
            comboShown = true;
            shot("hand-combo");
        }
    }
    EXPECT_TRUE(comboShown) << "a combo of three hits, shown";
    liftFinger();
    playFrames(6);

    // The first skill button fires once the role is free to (not reeling from a hit), and holds
    // every skill button for a moment.
    auto& second = dynamic_cast<game::BattleUnitSkillItem&>(*view().listRoleSkills->allItems().at(1));
    bool fired = false;
    for (int i = 0; i < 20 && !fired; ++i) {
        driver->tap("listRoleSkills.item0");
        fired = role().state() == game::UnitState::SKILL;
        if (!fired)
            playFrames(6);
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(second.forbidden());
    playFrames(2);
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
    playFrames(24);
    ASSERT_TRUE(camp.reinforcement());
    EXPECT_NE(camp.reinforcement(), present);
    EXPECT_NE(camp.reinforcement()->state(), game::UnitState::DEAD);
    EXPECT_FALSE(camp.autoFighting());
    shot("hand-beast");

    // On by hand through every wave to the victory, whose stars and gifts reach the bag.
    const int lastWave = control()->maxLevel();
    ASSERT_GT(lastWave, 0) << "the stage has several waves";
    ASSERT_TRUE(fightOnByHand()) << "the hand policy did not end the battle in time";
    ASSERT_TRUE(camp.primaryUnit() && role().state() != game::UnitState::DEAD) << "the swordsman fell";
    EXPECT_EQ(control()->level, lastWave) << "every wave was fought";
    EXPECT_GT(skillsFired, 0);
    EXPECT_TRUE(beastFelled);
    EXPECT_GE(beastsCalledAfterAFall, 1) << "another beast was called after the first fell";
    EXPECT_EQ(view().getDeadUserUnitCounts(), 1);
    EXPECT_FALSE(camp.autoFighting()) << "by hand to the end";
    checkTheVictory(holdingsBefore, "hand-won");
}

} // namespace
} // namespace journeys
