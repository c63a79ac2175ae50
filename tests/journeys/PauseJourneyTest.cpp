// A campaign fight paused and left on the built content, on a phone's processor, where the game
// pauses when it loses the focus. In mid-fight, with a skill cooling down and the stick held, the
// game goes behind, which lets go of the stick: the pause window shows and nothing on the field
// moves, not even when the game comes back to the front, until its button resumes the fight where
// it stood. Then the exit button freezes the fight behind its question; "no" goes on, "yes" leaves
// for the campaign map without a word to the server, and a second battle starts cleanly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/main/views/PauseWindow.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// Frames that a paused game stands still in the journey: ten seconds.
constexpr int PAUSED_FRAMES = 24 * 10;
/// Frames of fight before the pause, so that the enemies have come up and struck.
constexpr int FIGHT_BEFORE_PAUSE = 24 * 4;
/// The stick's centre on a 1280 x 768 screen.
constexpr double PAUSE_STICK_X = 150;
constexpr double PAUSE_STICK_Y = 768 - 150;
/// Long enough for the swordsman's skill to end.
constexpr int SKILL_FRAMES = 36;
/// Time enough for a window to build.
constexpr int PAUSE_WINDOW_FRAMES = 24;

class PauseJourney : public BattleJourneyFixture {
protected:
    /// What a frozen fight must keep: every unit's place, HP and state, a skill's cool-down, the control's
    /// state and the field's scroll.
    struct Still {
        std::vector<double> places;
        std::vector<int> hps;
        std::vector<int> states;
        int cdTicks = 0;
        int ring = 0;
        int control = 0;
        double fieldX = 0;
        bool operator==(const Still&) const = default;
    };

    /// The first of the role's skill buttons whose skill cools down.
    game::BattleUnitSkillItem& cooledSkill() {
        for (const rt::Ref<orvane::ListItem>& item : view().listRoleSkills->allItems())
            if (auto* button = dynamic_cast<game::BattleUnitSkillItem*>(item.get());
                button && button->skill() && button->cskill()->CDTime > 0)
                return *button;
        throw std::runtime_error("the role has no skill with a cool-down");
    }
    Still still() {
        Still s;
        for (game::BaseCamp* camp : {static_cast<game::BaseCamp*>(control()->userCamp().get()),
                                     static_cast<game::BaseCamp*>(control()->botsCamp().get())}) {
            for (const rt::Ref<game::Unit>& unit : camp->units()) {
                s.places.push_back(unit->x());
                s.places.push_back(unit->y());
                s.hps.push_back(unit->hp());
                s.states.push_back(unit->state());
            }
        }
        s.cdTicks = cooledSkill().cdTicks();
        s.ring = cooledSkill().ringFrame();
        s.control = control()->state();
        s.fieldX = view().mapFieldX();
        return s;
    }
    /// Fires a skill that cools down as soon as the role is free to.
    bool fireACooledSkill() {
        for (int i = 0; i < 40; ++i) {
            driver->tap("listRoleSkills.item" + std::to_string(cooledSkill().index()));
            if (!cooledSkill().cdOver())
                return true;
            driver->frames(3);
        }
        return false;
    }
    game::PrimaryUnit& role() { return *game::PrimaryUnit::current(); }
    game::PauseWindow& pauseWindow() { return *registry().fetchView<game::PauseWindow>(); }
};

TEST_F(PauseJourney, AFightPausedWhenTheGameGoesBehindResumesWhereItStoodAndCanBeLeftByHand) {
    processorName = "ARM";
    enterTheHub();
    openTheCampaignMap();
    startTheStage(NEW_STAGE);
    driver->frames(FIGHT_BEFORE_PAUSE);
    ASSERT_TRUE(fireACooledSkill());
    driver->frames(SKILL_FRAMES);
    const std::size_t requests = driver->requests().size();
    // The stick held to the right: the role runs.
    driver->run("press " + std::to_string(PAUSE_STICK_X + 10) + " " + std::to_string(PAUSE_STICK_Y));
    driver->run("move " + std::to_string(PAUSE_STICK_X + 45) + " " + std::to_string(PAUSE_STICK_Y));
    driver->frames(6);
    ASSERT_EQ(role().state(), game::UnitState::RUN);

    // Behind: the pause window, and a fight that stands still. Going behind lets go of the stick.
    driver->host().stage().focusLost();
    // The window builds over a few frames, and pauses once it stands.
    for (int i = 0; i < PAUSE_WINDOW_FRAMES && !game::PauseWindow::isPaused(); ++i)
        driver->frames(1);
    ASSERT_TRUE(pauseWindow().isShow());
    ASSERT_TRUE(game::PauseWindow::isPaused());
    const Still paused = still();
    driver->frames(PAUSED_FRAMES);
    EXPECT_EQ(still(), paused) << "nothing moves while the game is behind";
    shot("pause-1-window");
    driver->host().stage().focusGained();
    driver->frames(PAUSED_FRAMES);
    EXPECT_EQ(still(), paused) << "back in front, the pause window waits for its button";
    ASSERT_TRUE(driver->find("bnResume"));
    driver->tap("bnResume");
    driver->frames(2);
    EXPECT_FALSE(pauseWindow().isShow());
    EXPECT_FALSE(game::PauseWindow::isPaused());
    EXPECT_EQ(control()->state(), game::CampaignBattle::STATE_FIGHTING);
    EXPECT_GE(cooledSkill().cdTicks(), paused.cdTicks) << "the cool-down goes on from where it stood";
    EXPECT_LE(cooledSkill().cdTicks(), paused.cdTicks + 1);
    for (int i = 0; i < 24; ++i) {
        driver->frames(1);
        ASSERT_NE(role().state(), game::UnitState::RUN) << "the stick was let go with the focus";
    }
    EXPECT_NE(still(), paused) << "and the fight goes on";
    shot("pause-2-resumed");

    // The exit question freezes the fight while it stands; "no" goes on.
    driver->tap("bnExit");
    driver->frames(2);
    ASSERT_TRUE(driver->find("bnNo"));
    const Still asked = still();
    driver->frames(PAUSED_FRAMES);
    EXPECT_EQ(still(), asked) << "nothing moves while the question stands";
    EXPECT_FALSE(pauseWindow().isShow()) << "the question freezes without the pause window";
    shot("pause-3-question");
    driver->tap("bnNo");
    driver->frames(24);
    EXPECT_FALSE(game::PauseWindow::isPaused());
    EXPECT_EQ(control()->state(), game::CampaignBattle::STATE_FIGHTING);
    EXPECT_NE(still(), asked) << "no goes on with the fight";

    // "Yes" leaves for the campaign map and tells the server nothing.
    driver->tap("bnExit");
    driver->frames(2);
    driver->tap("bnYes");
    driver->frames(60);
    EXPECT_FALSE(control()) << "leaving releases the battle";
    EXPECT_TRUE(campaignWindow().isShow());
    EXPECT_FALSE(game::PauseWindow::isPaused());
    std::vector<std::string> told;
    for (std::size_t i = requests; i < driver->requests().size(); ++i)
        if (!driver->requests()[i].method.empty() &&
            driver->requests()[i].method.find("Heartbeat") == std::string::npos)
            told.push_back(driver->requests()[i].method);
    EXPECT_EQ(told, std::vector<std::string>{}) << "leaving a fight tells the server nothing";
    EXPECT_FALSE(sent("BattleFinish"));
    shot("pause-4-campaign");

    // A second battle starts cleanly: its own control, fighting, nothing paused.
    startTheStage(NEW_STAGE);
    driver->frames(FIGHT_BEFORE_PAUSE);
    ASSERT_TRUE(control());
    EXPECT_EQ(control()->state(), game::CampaignBattle::STATE_FIGHTING);
    EXPECT_FALSE(game::PauseWindow::isPaused());
    ASSERT_TRUE(game::PrimaryUnit::current());
    EXPECT_NE(game::PrimaryUnit::current()->state(), game::UnitState::DEAD);
    EXPECT_TRUE(cooledSkill().cdOver()) << "the second battle's skills start ready";
    shot("pause-5-second-fight");
}

} // namespace
} // namespace journeys
