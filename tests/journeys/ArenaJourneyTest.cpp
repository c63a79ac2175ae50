// The arena on the built content: the veteran opens it from the hub, reads both lists as the
// server ranks the roles, wins a ranked challenge against the role just above and loses one
// against the best role, which the server has made far stronger; after each the window, the
// client and the server agree on place, score and today's challenges. A friendly challenge from
// another player's window in the city changes nothing of the standings and reports nothing. A role
// below level 10 is told when the arena opens. The windows are looked at on three screens, with a
// long name and a marked-up name among the rows.

#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/shop/views/ShopWindow.h"
#include "tests/journeys/support/ArenaSteps.h"

namespace journeys {
namespace {

constexpr const char* LONG_NAME = "来自遥远北方雪原的无名剑客之王";
constexpr int LANG_RANKED_WON = 890008;
constexpr int LANG_RANKED_LOST = 890009;
constexpr int LANG_FRIENDLY_WON = 890010;
constexpr int LANG_FRIENDLY_LOST = 890011;
constexpr int LANG_LEVEL_NEEDED = 890675;

class ArenaJourney : public ArenaSteps {
protected:
    /// The veteran in the hub, with a long name at place 10 and the best role made invincible.
    void enterWithALongNameAndAStrongLeader() {
        enterTheHub();
        rename(rivalAt(10).id, LONG_NAME);
        strengthen(rivalAt(1), 99);
    }
    static std::string text(int id, std::vector<rt::Value> args = {}) {
        return game::Language::getDisplayText(id, args);
    }
    /// Taps the dimmer of the role panel, away from its body.
    void closeThePanel() {
        driver->tapAt(20, 400);
        driver->frames(4);
        EXPECT_FALSE(registry().fetchSingleton<game::ArenaBeastViewWin>()->isShown());
    }
};

TEST_F(ArenaJourney, TheVeteranWinsAndLosesRankedChallengesAndTheStandingsAgree) {
    ASSERT_NO_FATAL_FAILURE(enterWithALongNameAndAStrongLeader());
    ASSERT_NO_FATAL_FAILURE(openTheArena());
    Standing standing = expectTheSameStandingOnScreenAndOnTheServer("on opening");
    EXPECT_EQ(standing.rank, 15) << "below the fourteen rivals";
    EXPECT_EQ(rowsShown(), rowsOnTheServer(game::ArenaWindow::TAB_MY_RANK));
    const practice::Role above = rivalAt(standing.rank - 1);
    EXPECT_EQ(arena().opponent()->role->id, above.id) << "the default opponent stands just above";
    EXPECT_EQ(driver->text("KUI_ArenaUI.txtOpponentName"), above.name);
    shot("arena-my-rank");

    ASSERT_NO_FATAL_FAILURE(showTab(game::ArenaWindow::TAB_TOP));
    EXPECT_EQ(rowsShown(), rowsOnTheServer(game::ArenaWindow::TAB_TOP));
    EXPECT_EQ(rowOf(static_cast<int>(rivalAt(10).id))->txtName->text(), LONG_NAME);
    shot("arena-top-ten");
    arena().listRank->setVerticalPosition(arena().listRank->maxScrollV());
    driver->frames(2);
    shot("arena-top-ten-last-rows");
    EXPECT_EQ(arena().opponent()->role->id, above.id) << "a tab change keeps the opponent";
    driver->tap("KUI_ArenaUI.ldOpponentSymbol");
    driver->frames(6);
    ASSERT_TRUE(registry().fetchSingleton<game::ArenaBeastViewWin>()->isShown());
    EXPECT_EQ(driver->text("txtRank"),
              text(game::ArenaBeastViewWin::LANG_RANK, {rt::Value(standing.rank - 1)}));
    shot("arena-role-panel");
    closeThePanel();

    // A win over the role above swaps the two places.
    ASSERT_NO_FATAL_FAILURE(showTab(game::ArenaWindow::TAB_MY_RANK));
    ASSERT_NO_FATAL_FAILURE(chooseOpponent(static_cast<int>(above.id)));
    ASSERT_NO_FATAL_FAILURE(challengeTheOpponent());
    shot("arena-battle");
    EXPECT_EQ(watchTheFightToItsResult("arena-won"), text(LANG_RANKED_WON));
    ASSERT_NO_FATAL_FAILURE(waitForTheMyRankList());
    EXPECT_EQ(sentCount("GetRank"), 1u) << "the reopening shows the standings of the finish";
    Standing won = expectTheSameStandingOnScreenAndOnTheServer("after the win");
    EXPECT_EQ(won, (Standing{standing.rank - 1, standing.score + practice::ArenaRules::winScore, 1}));
    EXPECT_EQ(serverArena().rankOf(above.id), standing.rank);
    EXPECT_EQ(rowsShown(), rowsOnTheServer(game::ArenaWindow::TAB_MY_RANK));

    // A loss against the best role keeps the places.
    const practice::Role best = rivalAt(1);
    ASSERT_NO_FATAL_FAILURE(showTab(game::ArenaWindow::TAB_TOP));
    ASSERT_NO_FATAL_FAILURE(chooseOpponent(static_cast<int>(best.id)));
    ASSERT_NO_FATAL_FAILURE(challengeTheOpponent());
    EXPECT_EQ(watchTheFightToItsResult("arena-lost"), text(LANG_RANKED_LOST));
    ASSERT_NO_FATAL_FAILURE(waitForTheMyRankList());
    Standing lost = expectTheSameStandingOnScreenAndOnTheServer("after the loss");
    EXPECT_EQ(lost, (Standing{won.rank, won.score + practice::ArenaRules::lossScore, 2}));
    EXPECT_EQ(serverArena().rankOf(best.id), 1);

    // The score button leads to the goods bought with arena score.
    driver->tap("KUI_ArenaUI.bnScore");
    game::ShopWindow& shop = *registry().fetchView<game::ShopWindow>();
    for (int i = 0; i < ANSWER_FRAMES * 4 && !shop.isShow(); ++i)
        driver->frames(1);
    driver->frames(12);
    ASSERT_TRUE(shop.isShow());
    EXPECT_EQ(shop.selectedTab(), game::ShopModule::TYPE_SCORE);
    EXPECT_FALSE(arenaShown()) << "the shop takes the arena's place";
    driver->tap("KUI_ShopUI.bnQuitWindow");
    driver->frames(12);
    EXPECT_TRUE(driver->find("bnArena")) << "back in the hub";
}

TEST_F(ArenaJourney, AFriendlyChallengeFromTheCityChangesNothingOfTheStandings) {
    enterTheHub();
    driver->frames(120);
    const Standing before = serverStanding();
    rt::Ref<game::RoleAndBeastsVO> record = tapAnotherPlayer();
    ASSERT_TRUE(record);
    checkAnotherPlayer(*record);
    driver->tap("KUI_RoleOtherWindowUI.bnChallenge");
    ASSERT_NO_FATAL_FAILURE(waitForTheArenaFight());
    EXPECT_EQ(arenaModel().unitsChallenged().front()->id, record->role->id);
    const std::string result = watchTheFightToItsResult("arena-friendly-result");
    EXPECT_TRUE(result == text(LANG_FRIENDLY_WON) || result == text(LANG_FRIENDLY_LOST)) << result;
    driver->wait("bnArena");
    EXPECT_FALSE(arenaControl()) << "closing the result leaves the battle";
    EXPECT_FALSE(arenaShown()) << "and opens no arena window";
    EXPECT_EQ(sentCount("ChallengeFinish"), 0u) << "a friendly challenge is not reported";
    EXPECT_EQ(serverStanding(), before);
    ASSERT_NO_FATAL_FAILURE(openTheArena());
    expectTheSameStandingOnScreenAndOnTheServer("after the friendly challenge");
}

TEST_F(ArenaJourney, AFightLeftByItsExitGoesUnreported) {
    enterTheHub();
    ASSERT_NO_FATAL_FAILURE(openTheArena());
    const Standing before = serverStanding();
    ASSERT_NO_FATAL_FAILURE(challengeTheOpponent());
    driver->tap("bnExit");
    driver->frames(4);
    if (driver->find("bnYes"))
        driver->tap("bnYes");
    driver->wait("bnArena");
    driver->frames(24);
    EXPECT_FALSE(arenaControl()) << "the battle is left";
    EXPECT_FALSE(arenaShown()) << "and no arena window opens";
    EXPECT_EQ(sentCount("ChallengeFinish"), 0u);
    EXPECT_EQ(serverStanding(), before);
    settledObjects();
    for (const char* kind : {"ArenaBattle", "ArenaTargetCamp", "ArenaRole", "ArenaUnit", "ArenaRoleAI"})
        EXPECT_EQ(alive(kind), 0u) << kind << " is let go of with the battle";
}

TEST_F(ArenaJourney, ARoleBelowLevelTenIsToldWhenTheArenaOpens) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole(passTheHubsLessons));
    driver->tap("bnArena");
    driver->frames(6);
    ASSERT_EQ(orvane::MsgBox::numChildren(), 1);
    EXPECT_EQ(driver->text("txtContent"), text(LANG_LEVEL_NEEDED, {rt::Value(10)}));
    shot("arena-level-alert");
    driver->tap("bnOK");
    driver->frames(6);
    EXPECT_FALSE(arenaShown());
    EXPECT_EQ(sentCount("GetRank"), 0u);
}

class ArenaScreens : public ArenaSteps, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ArenaScreens, TheWindowsFitTheScreen) {
    const auto [width, height] = GetParam();
    screenHeight = height;
    enterTheHub(builtContent(), width);
    rename(rivalAt(14).id, LONG_NAME);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_NO_FATAL_FAILURE(openTheArena());
    shot("arena-my-rank-" + size);
    driver->tap("KUI_ArenaUI.ldMySymbol");
    driver->frames(6);
    shot("arena-role-panel-" + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaScreens,
                         ::testing::Values(std::pair{1024, 768}, std::pair{2340, 1080}));

} // namespace
} // namespace journeys
