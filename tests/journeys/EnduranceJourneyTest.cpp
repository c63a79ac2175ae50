// Endurance: one account plays battle after battle of every kind (campaign stages, the beast cave,
// hero training and the arena, in auto-fight where the battle has it), with a window of the hub
// opened and closed before each, and before every fifth battle it leaves the game and signs in
// again, by turns with the settings' relogin button and by the game's reset after the server lost
// its sign-in. After each battle, back in the hub, the journey notes the live objects and the heap
// in use: no class of objects may have grown from an early battle to the last, and the heap must
// stay within a tenth of that battle's. The series is printed, one line a battle.
//
// The short form runs in the check: 15 battles and 3 resets, measured against the 5th, with the
// cave's runs left in their second wave. With TQ_ENDURANCE=long it plays 100 battles and 20 resets,
// the cave's runs through all ten waves, measured against the 10th.
//
// So that only what the game keeps can differ from one round to the next, the world is held still:
// each round starts from the server's roles as they were at the start and from the device's random
// seed, and each measure asks the city for its passers-by from the seed. Objects are counted once
// a few frames have let go of what was left, with the two caches that the other journeys leave out
// let go of as well (settledObjects): the clip pool keeps at most a few clips for each animation
// key and the effect cache one sound for each effect, both bounded by the content. The bag's
// records are the player's holdings, which a round's drops change: they are not compared.
//
// The heap is the allocator's own count of bytes in use (the sanitizer's allocator when there is
// one), not the resident size: the resident size keeps the pages that the allocator holds on to
// after a free and grows with fragmentation, so it says little about what the game keeps. Both
// are printed.

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts what it has handed out; the compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "game/modules/city/models/CityModel.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/journeys/support/ArenaSteps.h"
#include "tests/journeys/support/BagSteps.h"
#include "tests/journeys/support/BeastCaveSteps.h"
#include "tests/journeys/support/BeastSteps.h"
#include "tests/journeys/support/HeroTrainingSteps.h"
#include "tests/journeys/support/RankListSteps.h"
#include "tools/server/CaveRules.h"
#include "tools/server/Statement.h"

namespace journeys {
namespace {

/// Bytes that the allocator has handed out and not had back.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

/// The resident size of the process, from the second field of /proc/self/statm (in pages).
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class EnduranceJourney : public ArenaSteps,
                         public BeastCaveSteps,
                         public HeroTrainingSteps,
                         public BagSteps,
                         public BeastSteps,
                         public RankListSteps {
protected:
    /// A battle of each kind, then a reset.
    static constexpr int BATTLES_A_ROUND = 5;
    /// The measure after the last battle may exceed the early one's heap by this much.
    static constexpr double HEAP_SLACK = 0.10;
    static constexpr int BOX_FRAMES = 3 * BeastCaveSteps::ANSWER_FRAMES;
    static constexpr int HEARTBEAT_FRAMES = 24 * game::MainModel::HEART_BEAT_TIME / 1000;

    struct Plan {
        int battles = 0;
        /// The battle whose measure the last one's is held to.
        int early = 0;
        /// Whether the cave's runs go through all ten waves, or are left in the second.
        bool wholeCaveRuns = false;
    };
    static Plan plan() {
        const char* form = std::getenv("TQ_ENDURANCE");
        if (form && std::string(form) == "long")
            return {100, 10, true};
        return {15, 5, false};
    }
    const Plan planned = plan();
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    struct Measure {
        int battle = 0;
        std::size_t objects = 0;
        std::size_t heap = 0;
        std::size_t resident = 0;
        ObjectCounts byClass;
    };

    // ---- the battles, each from the hub back to the hub ----

    void playBattle(int battle) {
        switch (battle % BATTLES_A_ROUND) {
        case 0: ASSERT_NO_FATAL_FAILURE(winTheStage(NEW_STAGE)); break;
        case 1: ASSERT_NO_FATAL_FAILURE(runTheCave()); break;
        case 2: ASSERT_NO_FATAL_FAILURE(trainAgainstTheNextOpponent()); break;
        case 3: ASSERT_NO_FATAL_FAILURE(challengeInTheArena()); break;
        default: ASSERT_NO_FATAL_FAILURE(winTheStage(FIRST_STAGE)); break;
        }
        ASSERT_NO_FATAL_FAILURE(expectTheHub());
    }

    void winTheStage(int stage) {
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        ASSERT_NO_FATAL_FAILURE(tapStage(stage));
        driver->tap("bnStart");
        ASSERT_TRUE(reachTheFight()) << stage;
        driver->tap("bnAutoFight");
        ASSERT_TRUE(fightUntilOver()) << stage;
        ASSERT_TRUE(frameUntil([&] { return overWindow() != nullptr; }, BOX_FRAMES)) << "the victory window";
        driver->frames(48);
        closeTheResult();
        ASSERT_TRUE(frameUntil([&] { return !control() && campaignWindow().isShow(); }, BOX_FRAMES));
        driver->frames(12);
        driver->tap("bnCloseWindow");
    }

    /// The first level, fought through its ten waves with the report after the fifth, or left in
    /// its second wave; a new day gives it its plays again.
    void runTheCave() {
        ASSERT_NO_FATAL_FAILURE(openTheCave());
        ASSERT_NO_FATAL_FAILURE(chooseLevel(0));
        ASSERT_NO_FATAL_FAILURE(startTheChosenLevel());
        if (!planned.wholeCaveRuns) {
            ASSERT_TRUE(fightToWave(2)) << "the second wave starts";
            ASSERT_NO_FATAL_FAILURE(leaveTheRun());
            closeTheCave();
            return;
        }
        ASSERT_TRUE(fightUntilItStops(game::WudishouxueBattle::_MID_LEVELS)) << "the fifth wave ends";
        if (caveBattle()->state() != game::StagedBattleControl::STATE_OVER) {
            ASSERT_TRUE(frameUntil([&] { return midWindow() != nullptr; }, BOX_FRAMES))
                << "the mid-run window";
            driver->frames(24);
            driver->tap("bnOK");
            ASSERT_TRUE(fightUntilItStops(game::WudishouxueBattle::_MAX_LEVELS -
                                          game::WudishouxueBattle::_MID_LEVELS));
        }
        ASSERT_TRUE(frameUntil([&] { return overWindow() != nullptr; }, BOX_FRAMES)) << "the result";
        driver->frames(30);
        closeTheResult();
        ASSERT_TRUE(frameUntil([&] { return rowsBuiltInTheCave() && !caveBattle(); }, BOX_FRAMES));
        driver->frames(12);
        closeTheCave();
    }
    /// A victory closes with its OK; a defeat, which a long run of random blows meets now and
    /// then, is given up.
    void closeTheResult() {
        if (overWindow()->won()) {
            driver->tap("bnOK");
        } else {
            ++defeats;
            driver->tap("bnCancel");
            driver->wait("bnYes");
            driver->frames(4);
            driver->tap("bnYes");
        }
    }
    int defeats = 0;

    bool rowsBuiltInTheCave() { return BeastCaveSteps::rowsBuilt(); }

    /// A round of training gives a fight a day after the count-down: the day that passed at the
    /// sign-in brought new opponents.
    void trainAgainstTheNextOpponent() {
        ASSERT_NO_FATAL_FAILURE(openTraining());
        ASSERT_NO_FATAL_FAILURE(startTheFight());
        driver->tap("bnAutoFight");
        ASSERT_TRUE(fightUntilDecided());
        // A victory shows the result window; a defeat is told in a box.
        ASSERT_TRUE(frameUntil([&] { return overWindow() || orvane::MsgBox::numChildren() > 0; }, BOX_FRAMES))
            << "the training's result";
        driver->frames(48);
        if (overWindow()) {
            closeTheResult();
        } else {
            ++defeats;
            HeroTrainingSteps::readTheAlert();
        }
        ASSERT_NO_FATAL_FAILURE(waitForTheSlots());
        closeTraining();
    }

    void challengeInTheArena() {
        ASSERT_NO_FATAL_FAILURE(openTheArena());
        ASSERT_NO_FATAL_FAILURE(challengeTheOpponent());
        watchTheFightToItsResult();
        ASSERT_NO_FATAL_FAILURE(waitForTheMyRankList());
        closeTheArena();
    }

    // ---- the windows between battles ----

    void openAWindowBetween(int battle) {
        switch (battle % 4) {
        case 0:
            ASSERT_NO_FATAL_FAILURE(openTheBag());
            closeTheBag();
            break;
        case 1:
            ASSERT_NO_FATAL_FAILURE(openBeasts());
            closeBeasts();
            break;
        case 2:
            ASSERT_NO_FATAL_FAILURE(openTheRanks());
            closeTheRanks();
            break;
        default:
            ASSERT_NO_FATAL_FAILURE(openTheRoleInfo());
            closeTheRoleInfo();
            break;
        }
        ASSERT_NO_FATAL_FAILURE(expectTheHub());
    }

    void expectTheHub() {
        ASSERT_TRUE(
            frameUntil([&] { return driver->find("bnSetting") && driver->find("bnCampaign"); }, BOX_FRAMES))
            << "back in the hub";
        driver->frames(12);
    }

    // ---- the resets ----

    /// Leaves the game, a day passes before the login window, and the veteran signs in again:
    /// by the settings' relogin button in even rounds, by the game's reset in odd ones.
    void resetAndSignInAgain(int round) {
        if (round % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(signOutBySettings());
        } else {
            ASSERT_NO_FATAL_FAILURE(loseTheSignIn());
        }
        // The cave's plays, the day's training opponents, the arena's challenges and the energy
        // come back with a new day.
        driver->host().passTime(practice::CaveRules::dayMillis);
        restoreTheWorld();
        driver->frames(10);
        ASSERT_NO_FATAL_FAILURE(signInAgain());
    }
    void signOutBySettings() {
        driver->tap("bnSetting");
        driver->wait("bnRelogin");
        driver->frames(10);
        driver->tap("bnRelogin");
    }
    /// The server forgets every session; the next heartbeat is refused, and the alert's OK resets
    /// the game.
    void loseTheSignIn() {
        driver->server()->store().prepare("DELETE FROM sessions").run();
        ASSERT_TRUE(
            frameUntil([&] { return orvane::MsgBox::numChildren() > 0; }, 2 * HEARTBEAT_FRAMES + BOX_FRAMES))
            << "the lost sign-in is told";
        driver->frames(4);
        driver->tap("bnOK");
    }
    void signInAgain() {
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        fillInAndSendTheLogin(VETERAN, PASSWORD);
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(30);
        startTheRole();
        ASSERT_NO_FATAL_FAILURE(expectTheHub());
    }

    // ---- the world held still ----

    /// What the server holds of the roles, apart from accounts and sessions.
    static constexpr const char* ROLE_TABLES[] = {
        "roles",         "skills",          "beasts",           "items",
        "mails",         "tasks",           "key_points",       "stage_results",
        "hero_training", "arena_standings", "arena_challenges", "cave_levels",
        "cave_runs",     "role_gifts"};

    /// Keeps what the server holds of the roles now, to start every round from.
    void saveTheWorld() {
        practice::Store& store = driver->server()->store();
        for (const char* table : ROLE_TABLES)
            store.prepare(std::string("CREATE TEMP TABLE kept_") + table + " AS SELECT * FROM " + table)
                .run();
    }
    /// Every round starts from the same world: the server's roles as they were kept (the bag
    /// without the last round's drops, the arena's places, the cave's levels), and the device's
    /// random source from its seed, so that the passers-by, blows and gifts of each round are the
    /// first round's. What differs from round to round is then only what the game kept.
    void restoreTheWorld() {
        practice::Store& store = driver->server()->store();
        for (const char* table : ROLE_TABLES)
            store.prepare(std::string("DELETE FROM ") + table).run();
        for (const char* table : ROLE_TABLES)
            store.prepare(std::string("INSERT INTO ") + table + " SELECT * FROM kept_" + table).run();
        driver->host().randomSource().reseed(SEED);
    }
    static constexpr std::uint64_t SEED = 1;

    // ---- the measures ----

    /// Frames until no request waits for its answer, so that none is counted half done.
    void settleTheRequests() {
        frameUntil([] { return game::HTTPSevice::Instance().liveRequests() == 0; }, BOX_FRAMES);
    }

    /// The city asks for a number of passers-by drawn from the device's random source each time
    /// it comes into view. Asked again from the seed, it shows the same ones at every measure.
    void fillTheCityFromTheSeed() {
        driver->host().randomSource().reseed(SEED);
        registry().fetchModel<game::CityModel>()->requestOnlineUsers();
        settleTheRequests();
    }
    /// The pieces and stacks in the bag are the player's holdings, which the random drops of a
    /// round change: they are left out of the comparison.
    static ObjectCounts withoutTheHoldings(ObjectCounts counts) {
        counts.erase("game::BagItemVO");
        counts.erase("game::EquipmentVO");
        return counts;
    }

    Measure measure(int battle) {
        Measure taken;
        taken.battle = battle;
        settleTheRequests();
        fillTheCityFromTheSeed();
        taken.byClass = settledObjects();
        taken.objects = rt::Object::liveCount();
        taken.heap = heapInUse();
        taken.resident = residentBytes();
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        std::printf("endurance battle %3d objects %7zu heap_kb %8zu resident_kb %8zu seconds %5lld\n", battle,
                    taken.objects, taken.heap / 1024, taken.resident / 1024,
                    static_cast<long long>(seconds.count()));
        std::fflush(stdout);
        return taken;
    }
};

TEST_F(EnduranceJourney, BattlesOfEveryKindAndResetsLeaveTheLiveObjectsLevelAndTheHeapWithinATenth) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub(builtContent(), 1280, SEED));
    saveTheWorld();
    rt::Object::trackLive(true);
    // Only the two measures that are compared are kept: a count by class is some fifteen kilobytes,
    // and a series of them would be heap that the journey itself grows.
    Measure early;
    Measure last;
    for (int battle = 0; battle < planned.battles; ++battle) {
        SCOPED_TRACE("battle " + std::to_string(battle + 1));
        if (battle % BATTLES_A_ROUND == 0) {
            ASSERT_NO_FATAL_FAILURE(resetAndSignInAgain(battle / BATTLES_A_ROUND));
        }
        ASSERT_NO_FATAL_FAILURE(openAWindowBetween(battle));
        ASSERT_NO_FATAL_FAILURE(playBattle(battle));
        last = measure(battle + 1);
        if (last.battle == planned.early)
            early = last;
    }
    std::printf("endurance defeats %d of %d battles\n", defeats, planned.battles);

    EXPECT_EQ(growth(withoutTheHoldings(early.byClass), withoutTheHoldings(last.byClass)), "")
        << "grown from battle " << early.battle << " to " << last.battle;
    EXPECT_LE(static_cast<double>(last.heap), static_cast<double>(early.heap) * (1 + HEAP_SLACK))
        << "heap in use at battle " << early.battle << ": " << early.heap << ", at " << last.battle << ": "
        << last.heap;
}

} // namespace
} // namespace journeys
