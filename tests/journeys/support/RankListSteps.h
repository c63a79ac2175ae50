#pragma once
// The steps of the rank lists that journeys chain: opening them from the hub's left column,
// choosing a kind and a view by their tabs, and the check that the rows on screen (names, ranks,
// medals, values and the player's own row) are the server's ranking of the roles it stores.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/rank/models/RankListModel.h"
#include "game/modules/rank/views/RankListItem.h"
#include "game/modules/rank/views/RankListWindow.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/ArenaRules.h"
#include "tools/server/RoleRules.h"
#include "tools/server/Store.h"
#include "tools/server/commands/GetRank.h"

namespace journeys {

class RankListSteps : public virtual BattleJourneyFixture {
protected:
    /// How long an answer of the server inside the process may take, in frames.
    static constexpr int RANK_ANSWER_FRAMES = 120;
    /// The kind tabs by index, and the view tabs.
    static constexpr std::array<const char*, 4> KIND_TABS{"bnGold", "bnLevel", "bnAttack", "bnArena"};
    static constexpr std::array<const char*, 2> VIEW_TABS{"bnMyRank", "bnTop"};
    static constexpr int AROUND = practice::GetRank::shownAround;

    game::RankListWindow& ranks() { return *registry().fetchView<game::RankListWindow>(); }
    bool ranksShown() { return registry().hasSingleton<game::RankListWindow>() && ranks().isShow(); }

    /// One row as the screen shows it, or as the server's store says it should.
    struct RankRow {
        std::string name;
        /// The medal's frame for the first three places, else 0.
        int medal = 0;
        /// The rank's text below the medals, else empty.
        std::string rank;
        std::string value;
        bool mine = false;
        bool operator==(const RankRow&) const = default;
    };
    static std::string describeRows(const std::vector<RankRow>& rows) {
        std::string text;
        for (const RankRow& row : rows)
            text += "\n  " + row.name + " | medal " + std::to_string(row.medal) + " | " + row.rank + " | " +
                    row.value + (row.mine ? " | mine" : "");
        return text;
    }

    /// Taps the hub's rank button and waits for the gold rows around the player.
    void openTheRanks() {
        const std::size_t sent = sentCount("GetRank");
        driver->tap("bnRankList");
        for (int i = 0; i < RANK_ANSWER_FRAMES * 2 && !(ranksShown() && sentCount("GetRank") > sent); ++i)
            driver->frames(1);
        ASSERT_TRUE(ranksShown()) << "bnRankList opens the rank lists";
        ASSERT_NO_FATAL_FAILURE(waitForTheRows());
        EXPECT_TRUE(driver->find("txtGold")) << "the top bar stays over the rank lists";
    }
    /// Pages the list on to the page that holds the player's own row.
    void pageToTheOwnRow() {
        const std::vector<RankRow> rows = rowsOnScreen();
        const auto mine = std::find_if(rows.begin(), rows.end(), [](const RankRow& row) { return row.mine; });
        ASSERT_NE(mine, rows.end());
        const int page = static_cast<int>(mine - rows.begin()) / game::RankListWindow::LIST_ROWS;
        for (int i = 0; i < page; ++i) {
            driver->tap("bnPageDown");
            driver->frames(24);
        }
        ASSERT_EQ(ranks().listRank->indexPage(), page + 1) << "pages count from 1";
    }
    /// Reads the alert on top and closes it.
    std::string readTheAlert() {
        if (!driver->find("bnOK"))
            return {};
        std::string text = driver->text(driver->find("txtContent") ? "txtContent" : "txtMessage");
        driver->tap("bnOK");
        driver->frames(4);
        return text;
    }
    void closeTheRanks() {
        driver->tap("bnQuitWindow");
        driver->frames(10);
        EXPECT_FALSE(ranksShown());
    }
    /// Taps a kind tab (0 gold to 3 arena) and waits for its rows.
    void showKind(int kind) {
        driver->tap(KIND_TABS.at(static_cast<std::size_t>(kind)));
        driver->frames(2);
        ASSERT_NO_FATAL_FAILURE(waitForTheRows());
    }
    void showView(int view) {
        driver->tap(VIEW_TABS.at(static_cast<std::size_t>(view)));
        driver->frames(2);
        ASSERT_NO_FATAL_FAILURE(waitForTheRows());
        ASSERT_EQ(ranks().selectedView(), view);
    }
    /// Until the list holds a row for each of the model's entries of the kind and view chosen.
    void waitForTheRows() {
        for (int i = 0; i < RANK_ANSWER_FRAMES && !rowsBuilt(); ++i)
            driver->frames(1);
        ASSERT_TRUE(rowsBuilt()) << "the rows of kind " << ranks().selectedKind() << ", view "
                                 << ranks().selectedView();
        // A new list slides back to its first page.
        driver->frames(30);
    }
    bool rowsBuilt() {
        game::RankListModel& model = *registry().fetchModel<game::RankListModel>();
        const int kind = ranks().selectedKind() + 1;
        const rt::Value& list = ranks().selectedView() == game::RankListWindow::VIEW_TOP
                                    ? model.topList(kind)
                                    : model.myRankList(kind);
        return !list.isNothing() && ranks().listRank &&
               ranks().listRank->numItems() == static_cast<int>(list.size()) && list.size() > 0;
    }

    /// The rows of the list, in order.
    std::vector<RankRow> rowsOnScreen() {
        std::vector<RankRow> rows;
        for (const rt::Ref<orvane::ListItem>& item : ranks().listRank->allItems()) {
            auto* row = dynamic_cast<game::RankListItem*>(item.get());
            if (!row || !row->ranked())
                continue;
            RankRow seen{row->txtName->text()};
            if (row->mcTop3Icon->visible() && row->mcTop3Icon->mc())
                seen.medal = row->mcTop3Icon->mc()->currentFrame();
            if (row->txtRank->visible())
                seen.rank = row->txtRank->text();
            seen.value = row->txtType->text();
            seen.mine = row->background() == row->bgMe;
            rows.push_back(seen);
        }
        return rows;
    }

    /// The rows that the store's roles give for the kind (1 to 4) and view chosen now.
    std::vector<RankRow> rowsOfTheStore(int kind, int view) {
        std::vector<practice::Role> ranked = rankingOfTheStore(kind);
        const practice::Role me = serverRole();
        const auto mine = std::find_if(ranked.begin(), ranked.end(),
                                       [&](const practice::Role& role) { return role.id == me.id; });
        EXPECT_NE(mine, ranked.end()) << "the role in play is ranked";
        const int at = static_cast<int>(mine - ranked.begin());
        const int n = static_cast<int>(ranked.size());
        const int begin = view == game::RankListWindow::VIEW_TOP ? 0 : std::max(0, at - AROUND);
        const int end =
            view == game::RankListWindow::VIEW_TOP ? std::min(n, AROUND) : std::min(n, at + AROUND + 1);
        std::vector<RankRow> rows;
        for (int i = begin; i < end; ++i)
            rows.push_back(expectedRow(ranked[i], i + 1, kind, ranked[i].id == me.id));
        return rows;
    }
    /// Every role of the store in the order of the kind's ranking.
    std::vector<practice::Role> rankingOfTheStore(int kind) {
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        if (kind != practice::GetRank::kindArena)
            return practice::GetRank::ranking(roles, driver->server()->gameData(), kind);
        practice::ArenaRules arena(store, driver->server()->gameData(), driver->host().epochMillis());
        std::vector<practice::Role> placed;
        for (const practice::Role& role : roles.otherRoles(0, 1000))
            if (arena.rankOf(role.id) > 0)
                placed.push_back(role);
        std::stable_sort(placed.begin(), placed.end(), [&](const practice::Role& a, const practice::Role& b) {
            return arena.rankOf(a.id) < arena.rankOf(b.id);
        });
        return placed;
    }
    RankRow expectedRow(const practice::Role& role, int rank, int kind, bool mine) {
        RankRow row{role.name};
        if (rank <= game::RankListItem::MEDAL_PLACES)
            row.medal = (kind - 1) * game::RankListItem::MEDAL_PLACES + rank;
        else
            row.rank = game::Language::getDisplayText(game::RankListItem::LANG_RANK, {rt::Value(rank)});
        row.value =
            kind == practice::GetRank::kindCoins
                ? game::Language::getDisplayText(game::RankListItem::LANG_COINS) + std::to_string(role.coins)
                : game::Language::getDisplayText(game::RankListItem::LANG_FIGHTING) +
                      std::to_string(fightingOf(role));
        row.mine = mine;
        return row;
    }
    int fightingOf(const practice::Role& role) {
        practice::RoleStore roles(driver->server()->store());
        return practice::RoleRules::statsOfRole(role, driver->server()->gameData(), roles.itemsOf(role.id))
            .fighting();
    }
    /// The rows on screen are the store's, for the kind and view chosen.
    void expectTheRowsOfTheStore(const std::string& when) {
        const int kind = ranks().selectedKind() + 1;
        const std::vector<RankRow> shown = rowsOnScreen();
        const std::vector<RankRow> stored = rowsOfTheStore(kind, ranks().selectedView());
        EXPECT_EQ(shown, stored) << when << "\non screen:" << describeRows(shown)
                                 << "\nin the store:" << describeRows(stored);
        if (ranks().selectedView() == game::RankListWindow::VIEW_MY_RANK) {
            EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const RankRow& row) { return row.mine; }),
                      1)
                << when << ": the player's own row";
        }
    }
};

} // namespace journeys
