// The rank lists on the built content: the veteran opens them from the hub and reads every kind
// in both views, each row (name, rank or medal, value, the player's own row) as the server ranks
// the roles it stores; a second opening fetches again. A new role below level 10 is kept from the
// arena kind. The windows are looked at on three screens, with the longest name a role may have
// and the most coins.

#include <gtest/gtest.h>

#include "tests/journeys/support/RankListSteps.h"

namespace journeys {
namespace {

class RankListJourney : public RankListSteps {
protected:
    /// The rival whose name holds markup's characters.
    static constexpr const char* MARKUP_NAME = "<小虎>";
    static constexpr const char* KIND_NAMES[] = {"gold", "level", "fighting", "arena"};
    /// A role name of the longest kind that the server allows, and the most coins a role holds.
    static constexpr const char* LONGEST_NAME = "传说中的无敌大侠客之王者";
    static constexpr int MOST_COINS = 999999999;

    /// Gives the oldest rival the longest name and the most coins, so that it heads the rankings.
    void renameTheRichestRival() {
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        practice::Role rival = rankingOfTheStore(practice::GetRank::kindLevel).front();
        rival.coins = MOST_COINS;
        roles.saveRole(rival);
        store.prepare("UPDATE roles SET name = ? WHERE id = ?").bind(1, LONGEST_NAME).bind(2, rival.id).run();
    }
    /// Every row's name and value fit their boxes.
    void expectTheRowsToFit(const std::string& when) {
        for (const rt::Ref<orvane::ListItem>& item : ranks().listRank->allItems()) {
            auto* row = dynamic_cast<game::RankListItem*>(item.get());
            if (!row || !row->ranked())
                continue;
            for (const rt::Ref<rt::TextField>& field :
                 {row->txtName, row->txtType, row->txtRank, row->txtLevel})
                EXPECT_LE(field->textWidth(), field->width()) << when << ": " << field->text();
        }
    }
};

TEST_F(RankListJourney, TheVeteranReadsEveryKindInBothViewsAsTheServerRanksThem) {
    enterTheHub();
    ASSERT_NO_FATAL_FAILURE(openTheRanks());
    EXPECT_EQ(ranks().selectedKind(), game::RankListWindow::KIND_GOLD);
    for (int kind = game::RankListWindow::KIND_GOLD; kind <= game::RankListWindow::KIND_ARENA; ++kind) {
        const std::string name = KIND_NAMES[kind];
        if (kind != game::RankListWindow::KIND_GOLD) {
            ASSERT_NO_FATAL_FAILURE(showKind(kind));
        }
        ASSERT_EQ(ranks().selectedKind(), kind);
        EXPECT_EQ(ranks().selectedView(), game::RankListWindow::VIEW_MY_RANK) << "a kind opens on my rank";
        expectTheRowsOfTheStore(name + ", my rank");
        shot("ranks-" + name + "-mine");
        ASSERT_NO_FATAL_FAILURE(pageToTheOwnRow());
        shot("ranks-" + name + "-mine-own-row");
        if (kind == game::RankListWindow::KIND_LEVEL) {
            std::vector<RankRow> rows = rowsOnScreen();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const RankRow& row) {
                return row.name == MARKUP_NAME;
            })) << "the name with markup's characters reads as it is";
        }
        const std::size_t sent = sentCount("GetRank");
        ASSERT_NO_FATAL_FAILURE(showView(game::RankListWindow::VIEW_TOP));
        EXPECT_EQ(sentCount("GetRank"), sent) << "the top list came with the kind";
        expectTheRowsOfTheStore(name + ", top");
        shot("ranks-" + name + "-top");
    }
    ASSERT_NO_FATAL_FAILURE(closeTheRanks());

    const std::size_t sent = sentCount("GetRank");
    ASSERT_NO_FATAL_FAILURE(openTheRanks());
    EXPECT_EQ(sentCount("GetRank"), sent + 1) << "each opening fetches the rows around the player again";
    EXPECT_EQ(ranks().selectedKind(), game::RankListWindow::KIND_ARENA) << "the kind of the last opening";
    EXPECT_EQ(ranks().selectedView(), game::RankListWindow::VIEW_MY_RANK);
    expectTheRowsOfTheStore("arena, opened again");
    ASSERT_NO_FATAL_FAILURE(closeTheRanks());
}

TEST_F(RankListJourney, ARoleBelowLevelTenIsKeptFromTheArenaKind) {
    enterAsANewRole([](practice::RoleStore& roles, int role) {
        passTheLessonsOutsideTheCampaign(roles, role);
        passTheHubsLessons(roles, role);
    });
    ASSERT_LT(serverRole().level, game::RankListWindow::ARENA_LEVEL);
    ASSERT_NO_FATAL_FAILURE(openTheRanks());
    ASSERT_NO_FATAL_FAILURE(showKind(game::RankListWindow::KIND_FIGHTING));
    expectTheRowsOfTheStore("fighting, my rank, of the new role");
    ASSERT_NO_FATAL_FAILURE(showView(game::RankListWindow::VIEW_TOP));
    const std::size_t sent = sentCount("GetRank");

    driver->tap("bnArena");
    driver->frames(6);
    shot("ranks-arena-refused");
    EXPECT_EQ(readTheAlert(), "角色达到10级后开放此功能。");
    EXPECT_EQ(sentCount("GetRank"), sent) << "the arena is not asked for";
    EXPECT_EQ(ranks().selectedKind(), game::RankListWindow::KIND_FIGHTING) << "back to the kind before";
    EXPECT_EQ(ranks().selectedView(), game::RankListWindow::VIEW_MY_RANK);
    expectTheRowsOfTheStore("fighting again, after the arena was refused");
    ASSERT_NO_FATAL_FAILURE(closeTheRanks());
}

TEST_F(RankListJourney, TheRankWindowIsLookedAtOnEveryScreenWithTheLongestNameAndValue) {
    for (auto [width, height] : {std::pair{1280, 768}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        screenHeight = height;
        enterTheHub(builtContent(), width);
        renameTheRichestRival();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_NO_FATAL_FAILURE(openTheRanks());
        ASSERT_NO_FATAL_FAILURE(showView(game::RankListWindow::VIEW_TOP));
        EXPECT_EQ(rowsOnScreen().front().name, LONGEST_NAME);
        expectTheRowsToFit("gold, top, " + size);
        shot("ranks-gold-top-" + size);
        ASSERT_NO_FATAL_FAILURE(showKind(game::RankListWindow::KIND_LEVEL));
        ASSERT_NO_FATAL_FAILURE(pageToTheOwnRow());
        expectTheRowsToFit("level, my rank, " + size);
        shot("ranks-level-mine-" + size);
        driver.reset();
    }
}

} // namespace
} // namespace journeys
