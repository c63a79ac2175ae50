#pragma once
// The steps of the tutorial battle that journeys share: a new player follows its pointers alone,
// drags the stick where the pointer shows it, taps the buttons where the pointer stands, beats
// both groups of enemies and takes the victory window's egg home to the hub.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {

class TutorialBattleSteps : public BattleJourneyFixture {
protected:
    /// The stick's centre on a 1280 x 768 screen, how far it is dragged, and the attack button's centre.
    static constexpr double STICK_X = 150;
    static constexpr double STICK_Y = 768 - 150;
    static constexpr double STICK_DRAG = 45;
    static constexpr double ATTACK_X = 1280 - 112;
    static constexpr double ATTACK_Y = 768 - 112;
    /// Near enough to an enemy to strike it, along x and along y.
    static constexpr double REACH_X = 160;
    static constexpr double REACH_Y = 40;
    /// The whole tutorial takes a few minutes at most.
    static constexpr int TUTORIAL_FRAMES = 24 * 60 * 4;
    /// A pointer is tapped again after this many frames while its step lasts.
    static constexpr int TAP_EVERY = 6;
    static constexpr int PLOT_TAP_EVERY = 12;
    /// The victory window's fade-in, and a little more.
    static constexpr int FADE_FRAMES = 36;

    game::RookieGuideBattle* rookie() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::RookieGuideBattle*>(view().battleCtrl());
    }
    game::RookieGuideModel& guides() { return *registry().fetchSingleton<game::RookieGuideModel>(); }
    std::string currentStep() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        return tip ? tip->data() : std::string();
    }
    bool plotShowing() {
        if (!registry().hasSingleton<game::BattlePlotDialogWindow>())
            return false;
        game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
        return plot.isShow() && plot.isViewInited() && !plot.waiting();
    }
    /// A tap in the middle of the current pointer's focus frame.
    void tapWhereTheGuidePoints() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        ASSERT_TRUE(tip && tip->focus());
        rt::Rectangle bounds = tip->focus()->getBounds(tip->stage());
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    void holdStick(double dx, double dy) {
        if (!holding_)
            driver->run("press " + std::to_string(STICK_X) + " " + std::to_string(STICK_Y));
        holding_ = true;
        driver->run("move " + std::to_string(STICK_X + dx) + " " + std::to_string(STICK_Y + dy));
    }
    void letGoOfStick() {
        if (holding_)
            driver->run("release");
        holding_ = false;
    }

    /// The living enemy nearest to the role, or none.
    game::Unit* nearestEnemy() {
        game::PrimaryUnit* role = game::PrimaryUnit::current();
        game::Unit* nearest = nullptr;
        double best = 1e9;
        for (const rt::Ref<game::Unit>& enemy : rookie()->botsCamp()->units()) {
            double distance = std::hypot(enemy->x() - role->x(), enemy->y() - role->y());
            if (enemy->state() != game::UnitState::DEAD && distance < best) {
                best = distance;
                nearest = enemy.get();
            }
        }
        return nearest;
    }
    /// Walks up to the nearest enemy with the stick and strikes it with the attack button.
    void fightOn(int frame) {
        game::PrimaryUnit* role = game::PrimaryUnit::current();
        game::Unit* enemy = role ? nearestEnemy() : nullptr;
        if (!enemy) {
            letGoOfStick();
            return;
        }
        double dx = enemy->x() - role->x();
        double dy = enemy->y() - role->y();
        if (std::abs(dx) > REACH_X || std::abs(dy) > REACH_Y) {
            double length = std::hypot(dx, dy);
            holdStick(STICK_DRAG * dx / length, STICK_DRAG * dy / length);
            return;
        }
        letGoOfStick();
        if (frame % TAP_EVERY == 0)
            driver->tapAt(ATTACK_X, ATTACK_Y);
    }

    /// One frame of a player in the tutorial battle: a tap passes the plot's line, the stick is
    /// dragged where its step shows it, the pointer's focus is tapped, and once the reinforcement's
    /// skill is guided the role fights on; the frame itself is left to the caller.
    void answerTheStep(int frame) {
        game::RookieGuideBattle* battle = rookie();
        const std::string step = currentStep();
        if (plotShowing()) {
            letGoOfStick();
            if (frame % PLOT_TAP_EVERY == 0)
                driver->tapAt(640, 300);
        } else if (step == "useDirHandle") {
            holdStick(STICK_DRAG, 0);
        } else if (!step.empty()) {
            letGoOfStick();
            if (frame % TAP_EVERY == 0)
                tapWhereTheGuidePoints();
        } else if (battle && battle->reinforcementSkillGuided()) {
            fightOn(frame);
        } else {
            letGoOfStick();
        }
    }

    /// Plays the tutorial from its first frame to the victory window, as a player follows the
    /// pointers; answers the steps in the order in which they were shown.
    std::vector<std::string> followThePointers(const std::string& prefix) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < TUTORIAL_FRAMES; ++frame) {
            game::RookieGuideBattle* battle = rookie();
            if (battle && battle->state() == game::RookieGuideBattle::STATE_OVER)
                break;
            std::string step = currentStep();
            if (!step.empty() && (shown.empty() || shown.back() != step)) {
                shown.push_back(step);
                onStepShown(step, prefix);
            }
            answerTheStep(frame);
            driver->frames(1);
        }
        letGoOfStick();
        return shown;
    }

    /// Plays the tutorial battle as its pointers lead until the step shows; answers whether it did.
    bool playTheTutorialUntil(const std::string& wanted) {
        for (int frame = 0; frame < TUTORIAL_FRAMES; ++frame) {
            if (currentStep() == wanted) {
                letGoOfStick();
                return true;
            }
            answerTheStep(frame);
            driver->frames(1);
        }
        letGoOfStick();
        return false;
    }

    /// What must hold when a pointer appears; by default a picture of it.
    virtual void onStepShown(const std::string& step, const std::string& prefix) {
        driver->frames(2);
        shot(prefix + "-" + step);
    }

    /// From the victory window to the hub: the window's tap opens the hub and ends the battle.
    void takeTheVictoryHome(const std::string& prefix) {
        driver->frames(FADE_FRAMES);
        ASSERT_TRUE(registry().fetchView<game::RookieBattleOverWindow>()->isShow());
        shot(prefix + "-victory");
        driver->tapAt(640, 384);
        driver->wait("bnSetting");
        driver->frames(24);
    }

    bool holding_ = false;
};

} // namespace journeys
