// The role windows on the built content and the practice server: the veteran opens the own role's
// info from the avatar and reads its name, level, stats and experience as the server counts them;
// a role at the top level reads "MAX"; the bag button opens the property pane beside the bag with
// the worn pieces in their slots and each piece's detail tip, and closing the bag closes both; a
// tap on another player in the city shows that player's window beside their properties, which
// close together, and the friendly challenge asks the server once and leaves nothing waiting.
// Coins and bag agree on screen, in the client and on the server after each step. The windows are
// looked at on the three screens the game is played on.

#include <gtest/gtest.h>

#include "tests/journeys/support/RoleSteps.h"
#include "tools/server/RoleMaker.h"

namespace journeys {
namespace {

/// Twelve characters, as many as a role's name may have.
constexpr const char* LONGEST_NAME = "无尽长夜里的流浪剑客之影";
/// The other players' names, each followed by its own two digits: markup, and twelve characters.
constexpr const char* MARKED_UP_NAME = "<i>客</i>长夜";

class RoleWindowsJourney : public RoleSteps {
protected:
    void giveTheOtherPlayersMarkedUpNames() {
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> rivals = store.findAccount(practice::RoleMaker::rivalsAccount);
        ASSERT_TRUE(rivals);
        practice::RoleStore roles(store);
        int digit = 0;
        for (const practice::Role& role : roles.rolesOf(rivals->id))
            rename(role.id, MARKED_UP_NAME + std::to_string(10 + digit++));
    }
    /// Every other player with a beast fields three of its kind; the others field none.
    void fillTheOtherPlayersBeastLists() {
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> rivals = store.findAccount(practice::RoleMaker::rivalsAccount);
        ASSERT_TRUE(rivals);
        practice::RoleStore roles(store);
        for (const practice::Role& role : roles.rolesOf(rivals->id)) {
            std::vector<practice::BeastRow> beasts = roles.beastsOf(role.id);
            for (std::size_t more = beasts.size(); !beasts.empty() && more < 3; ++more) {
                practice::BeastRow copy = beasts.front();
                copy.id = 0;
                copy.name += std::to_string(more);
                roles.addBeast(copy);
            }
        }
    }
    /// The server keeps a role's name as it was made; the store is changed behind it.
    void rename(std::int64_t roleId, const std::string& name) {
        driver->server()
            ->store()
            .prepare("UPDATE roles SET name = ? WHERE id = ?")
            .bind(1, name)
            .bind(2, roleId)
            .run();
    }
};

TEST_F(RoleWindowsJourney, TheVeteranReadsTheOwnRoleAndTheWornPiecesWithTheirTip) {
    enterTheHub();
    expectHoldingsAgree();

    openTheRoleInfo();
    checkTheRoleInfo();
    checkTheWornPieces(slotsOf(infoWindow()));
    shot("role-info");
    closeTheRoleInfo();
    expectHoldingsAgree();

    openTheProperties();
    checkTheWornPieces(slotsOf(propertyWindow()));
    EXPECT_EQ(propertyWindow().role(), registry().fetchModel<game::MainModel>()->currentRoleVO());
    EXPECT_EQ(driver->text("KUI_RolePropertyUI.txtAttP"), std::to_string(ownRole().attP));
    shot("role-properties");
    // Every worn piece has its tip, with the lines of its record; an empty slot has none.
    game::RolePaneEqItem* empty = nullptr;
    int tipsSeen = 0;
    for (game::RolePaneEqItem* slot : slotsOf(propertyWindow())) {
        if (!slot->data()) {
            empty = empty ? empty : slot;
            continue;
        }
        ASSERT_TRUE(pointAt(*slot));
        checkTheTip(*slot->data());
        shot("role-properties-tip-" + std::to_string(slot->data()->type));
        moveThePointerAway();
        ++tipsSeen;
    }
    EXPECT_GT(tipsSeen, 0) << "the veteran wears a piece";
    ASSERT_TRUE(empty);
    EXPECT_FALSE(pointAt(*empty)) << "an empty slot has no tip";
    expectHoldingsAgree();

    // The bag beside it closes, and the pane goes with it.
    moveThePointerAway();
    driver->tap("KUI_BagUI.bnQuitWindow");
    driver->frames(WINDOW_FRAMES);
    EXPECT_FALSE(propertyWindow().isShow()) << "the property pane closes with the bag";
    expectHoldingsAgree();

    openTheSkills();
    checkTheWornPieces(slotsOf(propertyWindow()));
    shot("role-properties-skills");
    closeTheSkills();
    expectHoldingsAgree();
}

TEST_F(RoleWindowsJourney, ARoleAtTheTopLevelReadsMax) {
    drive::Driver::Options options = JourneyFixture::journeyOptions();
    options.content = builtContent();
    driver = std::make_unique<drive::Driver>(options);
    ASSERT_NO_FATAL_FAILURE(signInAsThePupil());
    driver->tap("bnOK");
    driver->wait("KUI_RoleListUI.bnStart");
    driver->frames(12);
    std::optional<int> id = pupilsRole();
    ASSERT_TRUE(id);
    practice::RoleStore roles(driver->server()->store());
    practice::Role role = *roles.role(*id);
    role.level = topLevel();
    role.exp = 77;
    roles.saveRole(role);
    rename(*id, LONGEST_NAME);
    // Past the whole tutorial, so that no guide step covers the avatar.
    for (const char* keyPoint :
         {"rookieBattle", "beastGuide1", "beastGuide2", "bagGuide", "bagGuideQuit", "beastGuide3",
          "beastGuide4", "strengthenGuide", "SkillUpgrade", "firstCampaignBattle", "secondCampaignBattle",
          "new3rdBattleSkill", "new4thBattleSkill"})
        roles.saveKeyPoint(*id, keyPoint);
    startTheRole();
    openTheRoleInfo();
    EXPECT_EQ(ownRole().level, topLevel());
    checkTheRoleInfo();
    EXPECT_EQ(driver->text("KUI_RoleAvatarInfoUI.txtPrg"), "MAX");
    EXPECT_EQ(driver->text("KUI_RoleAvatarInfoUI.txtName"), LONGEST_NAME);
    checkTheWornPieces(slotsOf(infoWindow()));
    shot("role-info-top-level");
    closeTheRoleInfo();
    expectHoldingsAgree();
}

TEST_F(RoleWindowsJourney, AnotherPlayerTappedInTheCityShowsBesideTheirPropertiesAndIsChallenged) {
    drive::Driver::Options options = JourneyFixture::journeyOptions();
    options.content = builtContent();
    driver = std::make_unique<drive::Driver>(options);
    ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
    // The other players carry the longest names a role may have, with markup in them.
    giveTheOtherPlayersMarkedUpNames();
    fillTheOtherPlayersBeastLists();
    startTheRole();
    driver->frames(120);
    auto beastsOf = [](const game::RoleAndBeastsVO& player) {
        return player.beasts.isArray() ? player.beasts.size() : 0;
    };
    rt::Ref<game::RoleAndBeastsVO> record =
        tapAnotherPlayer([&](const game::RoleAndBeastsVO& player) { return beastsOf(player) == 3; });
    ASSERT_TRUE(record);
    checkAnotherPlayer(*record);
    EXPECT_TRUE(driver->text("KUI_RoleOtherWindowUI.txtName").starts_with(MARKED_UP_NAME))
        << "a name is shown as it is";
    shot("role-other-player");
    closeAnotherPlayer();
    expectHoldingsAgree();

    record = tapAnotherPlayer([&](const game::RoleAndBeastsVO& player) { return beastsOf(player) == 0; });
    ASSERT_TRUE(record);
    checkAnotherPlayer(*record);
    shot("role-other-player-no-beasts");
    closeAnotherPlayer();

    record = tapAnotherPlayer();
    ASSERT_TRUE(record);
    checkAnotherPlayer(*record);
    challengeAndLeaveTheFight("role-other-player-challenged");
    expectHoldingsAgree();
}

class RoleWindowsScreens : public RoleSteps, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RoleWindowsScreens, TheWindowsFitTheScreen) {
    const auto [width, height] = GetParam();
    screenHeight = height;
    enterTheHub(builtContent(), width);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    openTheRoleInfo();
    shot("role-info-" + size);
    closeTheRoleInfo();
    openTheProperties();
    shot("role-properties-" + size);
    driver->tap("KUI_BagUI.bnQuitWindow");
    driver->frames(WINDOW_FRAMES);
    openTheSkills();
    shot("role-properties-skills-" + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, RoleWindowsScreens,
                         ::testing::Values(std::pair{1024, 768}, std::pair{2340, 1080}));

} // namespace
} // namespace journeys
