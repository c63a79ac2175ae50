/*
 * Checks how a training battle settles a tick and where its battle area ends. DecidedTraining puts
 * two DecidedCamp sides straight into the control and sets its state, so a single mainLoop call
 * either reaches _reportResult or _callUnits, and the overrides note which. Each test disposes of
 * its own control; TearDown then clears the shared timer and frame managers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"
#include "game/modules/battle/scripts/campaign/TrainingBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

/// A side whose defeat the test decides.
class DecidedCamp : public ArenaTargetCamp {
public:
    // The base gets a null first argument and an empty second one, so no real unit has a say in
    // the defeat: isFailed answers from the flag alone.
    explicit DecidedCamp(int campType) : ArenaTargetCamp(nullptr, {}, campType == UnitCamp::AI, campType) {}
    bool failed = false;
    bool isFailed() const override { return failed; }
};

/// The training control over two decided sides, noting how the fight ended and each beast call.
class DecidedTraining : public TrainingBattle {
public:
    // Leaves the state at fighting, so a test that wants another state must set it after this
    // call.
    void fightWith(bool botsFailed, bool userFailed) {
        auto bots = rt::make<DecidedCamp>(UnitCamp::AI);
        auto user = rt::make<DecidedCamp>(UnitCamp::USER);
        bots->failed = botsFailed;
        user->failed = userFailed;
        m_campBots = bots;
        m_campUser = user;
        m_nState = STATE_FIGHTING;
    }
    void setMiddle(int x) { m_nMiddleX = x; }
    void preparing() { m_nState = STATE_PREPARING; }
    // Empty until a result is reported, which keeps "undecided" apart from a reported defeat
    // (false).
    std::optional<bool> result;
    int calls = 0;

protected:
    void _callUnits() override { ++calls; }
    void _reportResult(bool won) override { result = won; }
};

class TrainingBattleTest : public orvane::test::RegistryFixture {
protected:
    // Both managers are singletons that outlive a test, so leftover timers or frame listeners
    // would run on into the next one.
    void TearDown() override {
        orvane::GTimerManager::Instance().disposeAll();
        orvane::EnterFrame::Instance().removeAll();
        RegistryFixture::TearDown();
    }
};

TEST_F(TrainingBattleTest, EachTickTestsTheOpponentBeforeThePlayerAndOtherwiseCallsBeasts) {
    struct Case {
        const char* what;
        bool botsFailed, userFailed;
        std::optional<bool> result;
        int calls;
    };
    for (const Case& c : {
             // This row fixes the order: were the player tested first, the double defeat would
             // report false.
             Case{"both roles fell in the tick: a win", true, true, true, 0},
             Case{"the opponent fell", true, false, true, 0},
             Case{"the player fell", false, true, false, 0},
             Case{"neither: the sides may call a beast", false, false, std::nullopt, 1},
         }) {
        auto control = rt::make<DecidedTraining>();
        control->fightWith(c.botsFailed, c.userFailed);
        control->mainLoop();
        EXPECT_EQ(control->result, c.result) << c.what;
        EXPECT_EQ(control->calls, c.calls) << c.what;
        control->dispose();
    }
}

TEST_F(TrainingBattleTest, NothingIsDecidedBeforeTheReadyGoHasEnded) {
    auto control = rt::make<DecidedTraining>();
    EXPECT_EQ(control->type(), BattleType::TRAINING);
    control->fightWith(true, true);
    control->preparing();
    // Both sides have failed here, so only the preparing state can hold the result back.
    control->mainLoop();
    EXPECT_FALSE(control->result);
    EXPECT_EQ(control->calls, 0);
    control->dispose();
}

TEST_F(TrainingBattleTest, TheBattleAreaIsTheBasesWidthAroundTheMiddleOfTheStreet) {
    auto control = rt::make<DecidedTraining>();
    control->setMiddle(1800);
    // The area reaches 768 px to each side: 1800 - 768 = 1032 and 1800 + 768 = 2568.
    EXPECT_EQ(control->getBattleLeft(), 1032);
    EXPECT_EQ(control->getBattleRight(), 2568);
    // Both borders lie outside, so 1033 and 2567 are the outermost whole positions within.
    for (auto [x, inside] : {std::pair{1032.0, false},
                             {1033.0, true},
                             {1800.0, true},
                             {2056.0, true},
                             {2567.0, true},
                             {2568.0, false}})
        EXPECT_EQ(control->checkInBattleArea(x), inside) << x;
    control->dispose();
}

} // namespace
} // namespace game
