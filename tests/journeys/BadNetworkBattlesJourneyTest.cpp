// A bad network under the battles' steps: the campaign map, a stage's start, its revive and its
// finish, and the same for hero training, the beast cave and the arena. The same faults and checks
// as the windows' steps; a finish that is refused or lost besides neither loses the fight's rewards
// nor grants them twice: the server gains exactly what the last fight it heard of won.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/journeys/BadNetworkSteps.h"
#include "tests/journeys/support/ArenaSteps.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tests/journeys/support/BeastCaveSteps.h"
#include "tests/journeys/support/HeroTrainingSteps.h"
#include "tools/server/CampaignRules.h"
#include "tools/server/Statement.h"

namespace journeys {
namespace {

using Fault = FaultyNetwork::Fault;

class BadNetworkInTheCampaign : public BadNetworkJourney<BattleJourneyFixture> {
protected:
    /// The veteran's new stage, which a new role with the two stages before it won may play too.
    static constexpr int STAGE = NEW_STAGE;
    static constexpr int MAP_FRAMES = 60;
    static constexpr int WINDOW_FRAMES = 48;
    static constexpr int DIAMONDS = 100;

    void enter() override {
        if (GetParam().command != "RoleRevive") {
            ASSERT_NO_FATAL_FAILURE(enterOverAFaultyNetwork());
            return;
        }
        // A new role of level 1 falls on the stage, and has the diamonds to be revived.
        ASSERT_NO_FATAL_FAILURE(enterAsANewRoleOverAFaultyNetwork([](practice::RoleStore& roles, int role) {
            passTheHubsLessons(roles, role);
            practice::CampaignStore results(roles.store());
            for (int won = FIRST_STAGE; won < STAGE; ++won)
                results.recordWin(role, won, practice::CampaignRules::mostStars);
            roles.store().setDiamond(roles.role(role)->accountId, DIAMONDS);
        }));
    }
    bool mapShown() { return registry().hasSingleton<game::CampaignWindow>() && campaignWindow().isShow(); }
    bool mapListed() { return mapShown() && campaignWindow().listFirstItemCreated(); }
    void openTheMapAgain() {
        if (mapListed())
            return;
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        // The map slides to the newest campaign's page before its markers can be tapped.
        driver->frames(MAP_FRAMES);
    }
    void closeTheMap() {
        if (!mapShown())
            return;
        driver->tap("bnCloseWindow");
        driver->wait("bnCampaign");
        driver->frames(MAP_FRAMES);
    }
    /// From the map, through the stage's window, to the fight of its first wave.
    void startTheStageAgain() {
        ASSERT_NO_FATAL_FAILURE(openTheMapAgain());
        if (!driver->find("bnStart")) {
            ASSERT_NO_FATAL_FAILURE(tapStage(STAGE));
        }
        driver->tap("bnStart");
        driver->frames(2);
    }
    /// Out of whatever the battle shows, by the way the player has: the defeat window's give-up,
    /// the victory's OK or the exit; then out of the map.
    void leaveTheBattle() {
        closeTheAlerts();
        if (control() && driver->find("bnCancel")) {
            driver->tap("bnCancel");
            driver->frames(2);
            if (driver->find("bnYes"))
                driver->tap("bnYes");
            driver->frames(MAP_FRAMES);
        }
        if (control() && driver->find("bnOK")) {
            driver->tap("bnOK");
            driver->frames(MAP_FRAMES);
        }
        leaveByTheExit();
        closeTheAlerts();
        EXPECT_FALSE(control()) << "the player can leave the battle";
        closeTheMap();
    }
    /// A battle still there, a fight on or one whose finish the server refused, is left by its
    /// exit, which reports nothing, for the map.
    void leaveByTheExit() {
        if (!control())
            return;
        if (control()->state() != game::CampaignBattle::STATE_OVER)
            reachTheFight();
        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        driver->frames(MAP_FRAMES * 2);
    }
    /// What the fight that is over won: the stage's coins and the gifts collected.
    Purse gainOfTheFight() {
        game::BattleModel& battle = *registry().fetchModel<game::BattleModel>();
        Purse gain;
        gain.coins = battle.coins();
        if (battle.itemsCollected())
            for (const rt::Ref<game::BattleDropItemVO>& entry : *battle.itemsCollected()) {
                if (entry->itemId() == practice::GameData::coinsId)
                    gain.coins += entry->num;
                else if (entry->itemId() != practice::GameData::experienceId)
                    gain.bag[entry->itemId()] += entry->num;
            }
        return gain;
    }
    static Purse plus(Purse purse, const Purse& gain) {
        purse.coins += gain.coins;
        purse.diamonds += gain.diamonds;
        for (const auto& [cid, qty] : gain.bag)
            purse.bag[cid] += qty;
        return purse;
    }

    NetworkStep stepOf(const std::string& command) override {
        if (command == "GetCampaigns")
            // The map asks for the campaigns as it opens.
            return {
                .reach = [] {},
                .take =
                    [this] {
                        closeTheMap();
                        driver->tap("bnCampaign");
                        driver->frames(2);
                    },
                .done = [this] { return mapListed(); },
                .leave =
                    [this] {
                        closeTheAlerts();
                        closeTheMap();
                    },
            };
        if (command == "BattleStart")
            return {
                .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheMapAgain()); },
                .take = [this] { ASSERT_NO_FATAL_FAILURE(startTheStageAgain()); },
                .done = [this] { return control() != nullptr; },
                .leave = [this] { leaveTheBattle(); },
            };
        if (command == "RoleRevive")
            return {
                .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheMapAgain()); },
                .take =
                    [this] {
                        if (!control()) {
                            ASSERT_NO_FATAL_FAILURE(startTheStageAgain());
                            ASSERT_TRUE(reachTheFight());
                        }
                        // The role stands still until it falls, and the defeat window offers
                        // the revive for diamonds.
                        if (control()->state() != game::CampaignBattle::STATE_OVER) {
                            ASSERT_TRUE(fightUntilOver());
                        }
                        driver->frames(WINDOW_FRAMES);
                        ASSERT_TRUE(driver->find("bnRevive")) << "the defeat window offers a revive";
                        driver->tap("bnRevive");
                        driver->frames(WINDOW_FRAMES / 2);
                        driver->tap("bnYes");
                        driver->frames(2);
                    },
                .done = {},
                .leave = [this] { leaveTheBattle(); },
            };
        auto before = std::make_shared<Purse>();
        auto gain = std::make_shared<Purse>();
        return {
            .reach =
                [this, before] {
                    ASSERT_NO_FATAL_FAILURE(openTheMapAgain());
                    *before = serverPurse();
                },
            .take =
                [this, gain] {
                    // A fight whose finish was refused is over for good: the player leaves it
                    // and fights the stage again.
                    if (control() && control()->state() == game::CampaignBattle::STATE_OVER)
                        leaveByTheExit();
                    if (!control()) {
                        ASSERT_NO_FATAL_FAILURE(startTheStageAgain());
                        ASSERT_TRUE(reachTheFight());
                        driver->tap("bnAutoFight");
                    }
                    ASSERT_TRUE(fightUntilOver());
                    *gain = gainOfTheFight();
                    driver->frames(2);
                },
            .done = {},
            .leave =
                [this, before, gain] {
                    leaveTheBattle();
                    const Purse expected = plus(*before, *gain);
                    EXPECT_EQ(serverPurse(), expected)
                        << "the server gained what the fight won, once\nserver: " << describe(serverPurse())
                        << "\nexpected: " << describe(expected);
                },
        };
    }
};

TEST_P(BadNetworkInTheCampaign, ThePlayerIsToldAndFightsOnOnceTheServerIsBack) {
    play();
}
INSTANTIATE_TEST_SUITE_P(Campaign, BadNetworkInTheCampaign,
                         ::testing::ValuesIn(tableOf({"GetCampaigns", "BattleStart", "RoleRevive",
                                                      "BattleFinish"},
                                                     {{"GetCampaigns", Fault::wrongTypes}})),
                         nameOf);

class BadNetworkAtTheTraining : public BadNetworkJourney<HeroTrainingSteps> {
protected:
    /// The rivals stand at the first level, so that the veteran wins every fight and each
    /// fight's finish goes out.
    void enter() override {
        makeTheDriverOverAFaultyNetwork();
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        for (practice::Role rival :
             roles.rolesOf(store.findAccount(practice::RoleMaker::rivalsAccount)->id)) {
            rival.level = practice::RoleMaker::firstLevel;
            roles.saveRole(rival);
        }
        startTheRole();
    }
    bool windowOpen() {
        return registry().hasSingleton<game::HeroTrainingWindow>() && trainingWindow().isShow();
    }
    void openTheTrainingAgain() {
        if (!slotsDrawn()) {
            ASSERT_NO_FATAL_FAILURE(openTraining());
        }
    }
    /// Out of a fight that stands, by winning it in auto-fight and taking the victory home, and
    /// out of the window.
    void leaveTheTraining() {
        closeTheAlerts();
        if (trainingControl() && fightDecided() && !driver->find("bnOK"))
            leaveByTheExit();
        if (trainingControl()) {
            if (!fightDecided()) {
                driver->tap("bnAutoFight");
                ASSERT_TRUE(fightUntilDecided());
            }
            for (int i = 0; i < ANSWER_FRAMES * 4 && !driver->find("bnOK"); ++i)
                driver->frames(1);
            closeTheAlerts();
            if (driver->find("bnOK"))
                driver->tap("bnOK");
            driver->frames(ANSWER_FRAMES);
        }
        closeTheAlerts();
        EXPECT_FALSE(trainingControl()) << "the player can leave the fight";
        if (windowOpen())
            closeTraining();
    }
    /// A fight whose finish the server refused is left by the battle's exit, which reports
    /// nothing, for the training window.
    void leaveByTheExit() {
        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        driver->frames(ANSWER_FRAMES);
    }
    NetworkStep stepOf(const std::string& command) override {
        if (command == "GetHeroTrainingOpponent")
            // The window asks for its opponents as it opens, until it has them.
            return {
                .reach = [] {},
                .take =
                    [this] {
                        if (windowOpen())
                            closeTraining();
                        driver->tap("bnHeroTraining");
                        driver->frames(2);
                    },
                .done = [this] { return slotsDrawn(); },
                .leave = [this] { leaveTheTraining(); },
            };
        if (command == "HeroTrainingStart") {
            auto startedAt = std::make_shared<double>(0);
            return {
                .reach =
                    [this, startedAt] {
                        ASSERT_NO_FATAL_FAILURE(openTheTrainingAgain());
                        *startedAt = serverRound().startedAt;
                    },
                .take =
                    [this] {
                        ASSERT_NO_FATAL_FAILURE(openTheTrainingAgain());
                        driver->tap("bnStart");
                        driver->frames(2);
                    },
                // A start that the server counted begins the count-down to the next, whether the
                // fight opened or its answer was lost.
                .done =
                    [this, startedAt] {
                        return trainingControl() != nullptr || serverRound().startedAt != *startedAt;
                    },
                .leave = [this] { leaveTheTraining(); },
                .once = true,
            };
        }
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheTrainingAgain()); },
            .take =
                [this] {
                    // A fight whose finish was refused is over for good: the player leaves it,
                    // waits out the count-down that its start began, and fights again.
                    if (trainingControl() && fightDecided()) {
                        leaveByTheExit();
                        driver->host().passTime(practice::TrainingRules::coolDownMillis);
                        driver->frames(2);
                    }
                    if (!trainingControl()) {
                        ASSERT_NO_FATAL_FAILURE(openTheTrainingAgain());
                        ASSERT_NO_FATAL_FAILURE(startTheFight());
                        driver->tap("bnAutoFight");
                    }
                    ASSERT_TRUE(fightUntilDecided());
                    driver->frames(2);
                },
            .done = {},
            .leave = [this] { leaveTheTraining(); },
            // A victory that the server heard starts the count-down to the next start.
            .once = true,
        };
    }
};

TEST_P(BadNetworkAtTheTraining, ThePlayerIsToldAndTrainsOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheTraining);
INSTANTIATE_TEST_SUITE_P(
    HeroTraining, BadNetworkAtTheTraining,
    ::testing::ValuesIn(tableOf({"GetHeroTrainingOpponent", "HeroTrainingStart", "HeroTrainingFinish"}, {})),
    nameOf);

class BadNetworkAtTheCave : public BadNetworkJourney<BeastCaveSteps> {
protected:
    bool windowOpen() { return registry().hasSingleton<game::WudishouxueWindow>() && cave().isShow(); }
    void openTheCaveAgain() {
        if (!rowsBuilt()) {
            ASSERT_NO_FATAL_FAILURE(openTheCave());
        }
    }
    void giveTheDaysPlayBack() {
        driver->server()
            ->store()
            .prepare("UPDATE cave_levels SET plays = 0 WHERE role_id = ?")
            .bind(1, serverRole().id)
            .run();
    }
    int playsOfTheFirstLevel() {
        std::vector<practice::CaveLevel> levels = serverLevels();
        return levels.empty() ? 0 : levels.front().plays;
    }
    /// Out of a run that stands by the battle's exit, and out of the cave.
    void leaveTheCave() {
        closeTheAlerts();
        if (midWindow()) {
            // The report goes on to the next waves, which the exit leaves.
            driver->tap("bnOK");
            ASSERT_TRUE(fightToWave(game::WudishouxueBattle::_MID_LEVELS + 1));
        }
        if (caveBattle()) {
            frameUntil([this] { return driver->find("bnExit") != nullptr; }, ANSWER_FRAMES * 8);
            ASSERT_NO_FATAL_FAILURE(leaveTheRun());
        }
        closeTheAlerts();
        EXPECT_FALSE(caveBattle()) << "the player can leave the run";
        if (windowOpen())
            closeTheCave();
    }
    NetworkStep stepOf(const std::string& command) override {
        if (command == "GetWudishouxues")
            // The cave asks for its levels as it opens.
            return {
                .reach = [] {},
                .take =
                    [this] {
                        if (windowOpen())
                            closeTheCave();
                        driver->tap("bnWudishouxue");
                        driver->frames(2);
                    },
                .done = [this] { return rowsBuilt(); },
                .leave = [this] { leaveTheCave(); },
            };
        if (command == "WudishouxueStart") {
            auto plays = std::make_shared<int>(0);
            return {
                .reach =
                    [this, plays] {
                        ASSERT_NO_FATAL_FAILURE(openTheCaveAgain());
                        *plays = playsOfTheFirstLevel();
                    },
                .take =
                    [this] {
                        ASSERT_NO_FATAL_FAILURE(openTheCaveAgain());
                        tapMiddleOf(*cave().bnStart);
                    },
                // A start the server counted spends the day's play, whether the run opened or
                // its answer was lost.
                .done = [this, plays] { return caveBattle() != nullptr || playsOfTheFirstLevel() != *plays; },
                .leave = [this] { leaveTheCave(); },
            };
        }
        // The first five waves end in a report of what they won, which the server grants. A run
        // whose report the server refused waits for nothing more: the player leaves it by the
        // exit and runs the level again. Each run is given the day's play back on the server, so
        // that the level's one play a day does not stand in the way of a second run.
        return {
            .reach = [this] { ASSERT_NO_FATAL_FAILURE(openTheCaveAgain()); },
            .take =
                [this] {
                    if (caveBattle() && caveBattle()->level == game::WudishouxueBattle::_MID_LEVELS &&
                        !midWindow()) {
                        ASSERT_NO_FATAL_FAILURE(leaveTheRun());
                    }
                    if (!caveBattle()) {
                        giveTheDaysPlayBack();
                        ASSERT_NO_FATAL_FAILURE(openTheCaveAgain());
                        ASSERT_NO_FATAL_FAILURE(startTheChosenLevel());
                    }
                    ASSERT_TRUE(frameUntil(
                        [this] {
                            return alertShown() || midWindow() || !caveBattle() ||
                                   game::HTTPSevice::Instance().isAwaiting("WudishouxueFinish") ||
                                   caveBattle()->state() == game::StagedBattleControl::STATE_OVER;
                        },
                        WAVE_FRAMES * game::WudishouxueBattle::_MID_LEVELS));
                    driver->frames(2);
                },
            .done = {},
            .leave = [this] { leaveTheCave(); },
        };
    }
};

TEST_P(BadNetworkAtTheCave, ThePlayerIsToldAndFightsOnOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheCave);
INSTANTIATE_TEST_SUITE_P(
    BeastCave, BadNetworkAtTheCave,
    ::testing::ValuesIn(tableOf({"GetWudishouxues", "WudishouxueStart", "WudishouxueFinish"}, {})), nameOf);

class BadNetworkAtTheArena : public BadNetworkJourney<ArenaSteps> {
protected:
    void openTheArenaAgain() {
        if (!(arenaShown() && rowsBuilt() && arena().opponent())) {
            ASSERT_NO_FATAL_FAILURE(openTheArena());
        }
    }
    bool fightOver() {
        game::ArenaBattle* battle = arenaControl();
        return battle && battle->loopTimer() && !battle->loopTimer()->running();
    }
    /// A fight whose finish the server refused is left by the battle's exit, which reports
    /// nothing, for the arena.
    void leaveByTheExit() {
        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        driver->frames(ANSWER_FRAMES);
    }
    /// Out of a fight that stands, which plays by itself to its result, and out of the arena.
    void leaveTheArena() {
        closeTheAlerts();
        // A start that went through opens the battle a moment later.
        for (int i = 0;
             i < OPENING_FRAMES && !fightOver() &&
             !(arenaControl() && arenaControl()->state() == game::TrainingBattle::STATE_FIGHTING) &&
             (!arenaShown() || (registry().hasSingleton<game::BattleView>() && view().isShow()));
             ++i)
            driver->frames(1);
        if (fightOver())
            leaveByTheExit();
        if (arenaControl())
            watchTheFightToItsResult();
        closeTheAlerts();
        EXPECT_FALSE(arenaControl()) << "the player can leave the fight";
        if (arenaShown())
            closeTheArena();
    }
    NetworkStep stepOf(const std::string& command) override {
        if (command == "GetRank")
            // The arena asks for the standings around the role as it opens.
            return {
                .reach = [] {},
                .take =
                    [this] {
                        if (arenaShown())
                            closeTheArena();
                        driver->tap("bnArena");
                        driver->frames(2);
                    },
                .done = [this] { return arenaShown() && rowsBuilt(); },
                .leave = [this] { leaveTheArena(); },
            };
        if (command == "ChallengeStart") {
            // An accepted start opens the battle, which may have played by itself to its result
            // by the time the player looks: the start's answer came.
            auto answered = std::make_shared<std::size_t>(0);
            return {
                .reach =
                    [this, answered] {
                        ASSERT_NO_FATAL_FAILURE(openTheArenaAgain());
                        *answered = network->answersOf("ChallengeStart");
                    },
                .take =
                    [this] {
                        ASSERT_NO_FATAL_FAILURE(openTheArenaAgain());
                        driver->tap("KUI_ArenaUI.bnChallenge");
                        driver->frames(2);
                    },
                .done = [this, answered] { return network->answersOf("ChallengeStart") > *answered; },
                .leave = [this] { leaveTheArena(); },
            };
        }
        // The fight plays by itself; its finish moves the standing on the server, and the result
        // box of a finish that went through is the player's to close.
        auto standing = std::make_shared<Standing>();
        return {
            .reach =
                [this, standing] {
                    ASSERT_NO_FATAL_FAILURE(openTheArenaAgain());
                    *standing = serverStanding();
                },
            .take =
                [this] {
                    if (fightOver())
                        leaveByTheExit();
                    if (!arenaControl()) {
                        ASSERT_NO_FATAL_FAILURE(openTheArenaAgain());
                        ASSERT_NO_FATAL_FAILURE(challengeTheOpponent());
                    }
                    const std::size_t faults = network->faultsMet();
                    for (int i = 0; i < ARENA_FIGHT_FRAMES && !alertShown() && arenaControl(); ++i)
                        driver->frames(1);
                    driver->frames(12);
                    if (network->faultsMet() == faults && alertShown()) {
                        driver->tap("bnOK");
                        driver->frames(30);
                    }
                },
            .done = [this, standing] { return serverStanding() != *standing; },
            .leave = [this] { leaveTheArena(); },
        };
    }
};

TEST_P(BadNetworkAtTheArena, ThePlayerIsToldAndChallengesOnceTheServerIsBack) {
    play();
}
// Only the whole table has rows of its own here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadNetworkAtTheArena);
INSTANTIATE_TEST_SUITE_P(Arena, BadNetworkAtTheArena,
                         ::testing::ValuesIn(tableOf({"GetRank", "ChallengeStart", "ChallengeFinish"}, {})),
                         nameOf);

} // namespace
} // namespace journeys
