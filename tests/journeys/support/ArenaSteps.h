#pragma once
// The steps of the arena that journeys chain: opening it from the hub's arena button, reading both
// lists, choosing an opponent's row, challenging it and watching the battle play by itself to its
// result, and the check that place, score and today's challenges agree on screen, in the client
// and on the server. A friendly challenge starts from another player's window in the city.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/arena/views/ArenaBeastViewWin.h"
#include "game/modules/arena/views/ArenaRankItem.h"
#include "game/modules/arena/views/ArenaWindow.h"
#include "game/modules/battle/scripts/campaign/ArenaBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/RoleSteps.h"
#include "tools/server/ArenaRules.h"
#include "tools/server/RoleMaker.h"

namespace journeys {

class ArenaSteps : public RoleSteps {
protected:
    /// Long enough for a fight of two automatic sides that tests its end once a second.
    static constexpr int ARENA_FIGHT_FRAMES = 24 * 60 * 4;

    game::ArenaWindow& arena() { return *registry().fetchView<game::ArenaWindow>(); }
    game::ArenaModel& arenaModel() { return *registry().fetchModel<game::ArenaModel>(); }
    bool arenaShown() { return registry().hasSingleton<game::ArenaWindow>() && arena().isShow(); }
    practice::ArenaRules serverArena() {
        return practice::ArenaRules(driver->server()->store(), driver->server()->gameData(),
                                    driver->host().epochMillis());
    }
    /// The arena control of the battle that stands, or null.
    game::ArenaBattle* arenaControl() {
        if (!registry().hasSingleton<game::BattleView>() || !view().isShow())
            return nullptr;
        return dynamic_cast<game::ArenaBattle*>(view().battleCtrl());
    }

    /// Taps the hub's arena button and waits for the my-rank list and its default opponent.
    void openTheArena() {
        driver->tap("bnArena");
        ASSERT_NO_FATAL_FAILURE(waitForTheMyRankList());
    }
    void waitForTheMyRankList() {
        for (int i = 0; i < ANSWER_FRAMES * 4 && !(arenaShown() && rowsBuilt() && arena().opponent()); ++i)
            driver->frames(1);
        ASSERT_TRUE(arenaShown());
        ASSERT_TRUE(rowsBuilt());
        ASSERT_TRUE(arena().opponent()) << "the default opponent is chosen";
        driver->frames(6);
    }
    void closeTheArena() {
        driver->tap("KUI_ArenaUI.bnQuitWindow");
        driver->frames(10);
        EXPECT_FALSE(arenaShown());
    }
    bool rowsBuilt() {
        const rt::Value& list = arena().selectedTab() == game::ArenaWindow::TAB_TOP
                                    ? arenaModel().arenaRank10()
                                    : arenaModel().arenaMyRank();
        return arena().listRank && list.size() > 0 &&
               arena().listRank->numItems() == static_cast<int>(list.size());
    }
    void showTab(int tab) {
        driver->tap(tab == game::ArenaWindow::TAB_TOP ? "KUI_ArenaUI.bnRank" : "KUI_ArenaUI.bnMyRank");
        for (int i = 0; i < 24 && !rowsBuilt(); ++i)
            driver->frames(1);
        driver->frames(6);
        ASSERT_EQ(arena().selectedTab(), tab);
    }
    /// The rows as they stand: role id, name and place of each.
    struct Row {
        int id = 0;
        std::string name;
        std::string place;
        bool mine = false;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rowsShown() {
        std::vector<Row> rows;
        for (const rt::Ref<orvane::ListItem>& item : arena().listRank->allItems())
            if (auto* row = dynamic_cast<game::ArenaRankItem*>(item.get()); row && row->entry()) {
                const game::RoleVO& role = *row->entry()->role;
                std::string place = row->mcRank1->visible()   ? "gold"
                                    : row->mcRank2->visible() ? "silver"
                                    : row->mcRank3->visible() ? "bronze"
                                                              : row->txtNO->text();
                rows.push_back({role.id, row->txtName->text(), place, row->mcMeFlag->visible()});
            }
        return rows;
    }
    /// The rows the server's standings give the role: the best ten, or those around it.
    std::vector<Row> rowsOnTheServer(int tab) {
        practice::Role me = serverRole();
        rt::Value standings = serverArena().standingsOf(me);
        std::vector<rt::Value> entries;
        auto take = [&entries](const rt::Value& list) {
            for (std::size_t i = 0; i < list.size(); ++i)
                entries.push_back(list[i]);
        };
        if (tab == game::ArenaWindow::TAB_TOP) {
            take(standings["rank"]["rankTop10"]);
        } else {
            take(standings["rank"]["rankUpper10"]);
            rt::Value mine = rt::Value::object();
            rt::Value role = rt::Value::object();
            role.set("id", static_cast<int>(me.id));
            role.set("name", me.name);
            role.set("challengeSort", standings["rank"]["mySort"]);
            mine.set("role", role);
            entries.push_back(mine);
            take(standings["rank"]["rankLower10"]);
        }
        std::vector<Row> rows;
        for (const rt::Value& entry : entries) {
            const int place = entry["role"]["challengeSort"].toInt();
            rows.push_back({entry["role"]["id"].toInt(), entry["role"]["name"].toString(),
                            place == 1   ? "gold"
                            : place == 2 ? "silver"
                            : place == 3 ? "bronze"
                            : place > 3  ? std::to_string(place)
                                         : "",
                            entry["role"]["id"].toInt() == me.id});
        }
        return rows;
    }
    game::ArenaRankItem* rowOf(int roleId) {
        for (const rt::Ref<orvane::ListItem>& item : arena().listRank->allItems())
            if (auto* row = dynamic_cast<game::ArenaRankItem*>(item.get());
                row && row->entry() && row->entry()->role->id == roleId)
                return row;
        return nullptr;
    }
    /// Scrolls the row into view and taps it.
    void chooseOpponent(int roleId) {
        game::ArenaRankItem* row = rowOf(roleId);
        ASSERT_TRUE(row) << roleId << " is listed";
        arena().listRank->setVerticalPosition(row->index() * game::ArenaWindow::ROW_HEIGHT);
        driver->frames(2);
        rt::Rectangle bounds = row->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(2);
        ASSERT_TRUE(arena().opponent());
        ASSERT_EQ(arena().opponent()->role->id, roleId) << "the tapped row is the opponent";
    }

    /// Taps the challenge button and waits until the battle fights.
    void challengeTheOpponent() {
        const std::size_t asked = sentCount("ChallengeStart");
        driver->tap("KUI_ArenaUI.bnChallenge");
        ASSERT_NO_FATAL_FAILURE(waitForTheArenaFight());
        EXPECT_EQ(sentCount("ChallengeStart"), asked + 1);
        EXPECT_FALSE(arenaShown()) << "the window hides for the battle";
    }
    void waitForTheArenaFight() {
        for (int i = 0; i < OPENING_FRAMES &&
                        !(arenaControl() && arenaControl()->state() == game::TrainingBattle::STATE_FIGHTING);
             ++i)
            driver->frames(1);
        ASSERT_TRUE(arenaControl()) << "an arena battle stands";
        ASSERT_EQ(arenaControl()->state(), game::TrainingBattle::STATE_FIGHTING);
        // Nothing of the player's controls shows; only the exit does.
        for (const char* control : {"bnAttack", "bnAutoFight"}) {
            if (rt::DisplayObject* found = driver->find(control)) {
                EXPECT_FALSE(found->visible()) << control;
            }
        }
        EXPECT_TRUE(driver->find("bnExit"));
    }
    /// Lets the fight play by itself until a result box shows; answers its text and closes it.
    std::string watchTheFightToItsResult(const std::string& shotName = {}) {
        for (int i = 0; i < ARENA_FIGHT_FRAMES && orvane::MsgBox::numChildren() == 0; ++i)
            driver->frames(1);
        driver->frames(12);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 1) << "the fight ended with a result";
        if (!shotName.empty())
            shot(shotName);
        std::string text = driver->find("txtContent") ? driver->text("txtContent") : std::string();
        driver->tap("bnOK");
        driver->frames(30);
        return text;
    }

    /// What the arena holds of the role.
    struct Standing {
        int rank = 0;
        int score = 0;
        int today = 0;
        bool operator==(const Standing&) const = default;
    };
    Standing serverStanding() {
        practice::Role me = serverRole();
        practice::ArenaRules rules = serverArena();
        return {rules.rankOf(me.id), me.score, rules.challengesToday(me.id)};
    }
    /// The window shows what the client holds, and the client what the server does.
    Standing expectTheSameStandingOnScreenAndOnTheServer(const std::string& when) {
        const game::RoleVO& me = ownRole();
        Standing client{me.challengeSort, me.score, arenaModel().challengeTime()};
        Standing server = serverStanding();
        EXPECT_EQ(client, server) << when << ": client " << client.rank << "/" << client.score << "/"
                                  << client.today << ", server " << server.rank << "/" << server.score << "/"
                                  << server.today;
        EXPECT_EQ(driver->text("KUI_ArenaUI.txtMyRank"), std::to_string(client.rank)) << when;
        EXPECT_EQ(driver->text("KUI_ArenaUI.txtScore"), std::to_string(client.score)) << when;
        EXPECT_EQ(driver->text("KUI_ArenaUI.txtTimes"), std::to_string(client.today)) << when;
        return server;
    }

    /// The rival at that place of the server's standings.
    practice::Role rivalAt(int rank) {
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        for (const practice::Role& role :
             roles.rolesOf(store.findAccount(practice::RoleMaker::rivalsAccount)->id))
            if (serverArena().rankOf(role.id) == rank)
                return role;
        ADD_FAILURE() << "nobody at place " << rank;
        return {};
    }
    /// Makes a rival far stronger than any role, on the server.
    void strengthen(const practice::Role& rival, int level) {
        practice::RoleStore roles(driver->server()->store());
        practice::Role stronger = rival;
        stronger.level = level;
        roles.saveRole(stronger);
    }
    void rename(std::int64_t roleId, const std::string& name) {
        driver->server()
            ->store()
            .prepare("UPDATE roles SET name = ? WHERE id = ?")
            .bind(1, name)
            .bind(2, roleId)
            .run();
    }
};

} // namespace journeys
