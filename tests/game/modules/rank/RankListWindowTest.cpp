/*
 * Tests the ranking model and its window together, from an answer to the rows on screen. Answers
 * are built by hand and given straight to the model, which keeps two lists for a kind, the rows
 * around the player and the top rows; the window shows the list of the chosen tab and view and
 * asks for a kind with GetRank. The player is the main model's current role, so playAs decides
 * both the row put between the neighbours and the level check of the arena tab. Model lists are
 * read with ids and sorts, the screen with shownIds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rank/models/RankListModel.h"
#include "game/modules/rank/models/vo/RankAndSortVO.h"
#include "game/modules/rank/views/RankListItem.h"
#include "game/modules/rank/views/RankListWindow.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/game/support/RewardsFixture.h"
#include "tests/orvane/support/FindNamed.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

class RankListWindowTest : public test::RewardsFixture {
protected:
    // Three medals for each of four kinds, one kind after the other: the frame is (type - 1) * 3 +
    // rank, so the first of the level kind, type 2, has frame 4.
    static constexpr int MEDAL_FRAMES = 12;
    static constexpr int PLAYER_ID = 7;
    static constexpr int HERO = 100006;

    void SetUp() override {
        RewardsFixture::SetUp();
        // The number goes where [$_var0$] stands: with 4 this text reads 第4名, and the level text
        // below is filled with 10 in the same way.
        fillTable<CLanguageDBModel>(table({
            {"890670", record({{"id", 890670}, {"zh_cn", "第[$_var0$]名"}})},
            {"890671", record({{"id", 890671}, {"zh_cn", "金币："}})},
            {"890672", record({{"id", 890672}, {"zh_cn", "战斗力："}})},
            {"890674", record({{"id", 890674}, {"zh_cn", "等级不足"}})},
            {"890675", record({{"id", 890675}, {"zh_cn", "角色达到[$_var0$]级后开放此功能。"}})},
        }));
        std::vector<orvane::test::FramePlan> medals(MEDAL_FRAMES);
        // Stops the clip on its first frame, so that it does not run through the medals by itself
        // and the row can choose the frame.
        medals[0].script = "stop";
        // The row layout's mcTop3Icon names mcArenaTopIcon, so the medals must lie at that clip's
        // place before a row is built.
        writeFile(orvane::KUIBmpMC::urlOf("mcArenaTopIcon"),
                  package("Medals", document("Bmpd_9_Medals", medals)));
        rankSkins = layouts().load("rankList");
        showMessageBoxes();
        playAs(20);
        model = registry().fetchModel<RankListModel>();
        window = registry().fetchView<RankListWindow>();
        window->registerKUI(RankListWindow::LAYOUT);
    }
    void tearDownContent() override {
        clearMessageBoxes();
        window = nullptr;
        model = nullptr;
        rankSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    // One role as it comes in a ranking, with an empty list of beasts. challengeSort matters for
    // arena rows, which take their rank from the role.
    static rt::Ref<RoleAndBeastsVO> ranked(int id, std::string name, int level = 30, int coins = 0,
                                           int fighting = 0, int challengeSort = 0) {
        auto role = rt::make<RoleVO>();
        role->id = id;
        role->name = std::move(name);
        role->cunitId = HERO;
        role->level = level;
        role->coins = coins;
        role->fighting = fighting;
        role->challengeSort = challengeSort;
        auto vo = rt::make<RoleAndBeastsVO>();
        vo->role = role;
        vo->beasts = rt::Value::array();
        return vo;
    }
    // Replaces the current role. Coins, 500, and fighting strength, 900, are fixed; a test varies
    // the level, on which the arena tab depends.
    void playAs(int level, int challengeSort = 0) {
        registry().fetchModel<MainModel>()->setCurrentRoleVO(
            ranked(PLAYER_ID, "侠客", level, 500, 900, challengeSort)->role);
    }
    static rt::Value list(const std::vector<rt::Ref<RoleAndBeastsVO>>& roles) {
        rt::Value out = rt::Value::array();
        for (const rt::Ref<RoleAndBeastsVO>& each : roles)
            out.push(rt::Value(each));
        return out;
    }
    /// Rows of other roles, ids from `first` on, named by their id.
    static std::vector<rt::Ref<RoleAndBeastsVO>> others(int first, int count) {
        // The values follow the id, so a text shown in a row tells which role it came from: id 50
        // has 1050 coins, strength 2050 and arena rank 50.
        std::vector<rt::Ref<RoleAndBeastsVO>> roles;
        for (int id = first; id < first + count; ++id)
            roles.push_back(ranked(id, "R" + std::to_string(id), 30, 1000 + id, 2000 + id, id));
        return roles;
    }
    // mySort is the player's own rank; upper holds the roles ranked above, in ascending rank, and
    // lower those below. The model puts the player between them.
    static rt::Ref<RankVO> ranking(int type, int mySort, std::vector<rt::Ref<RoleAndBeastsVO>> top,
                                   std::vector<rt::Ref<RoleAndBeastsVO>> upper,
                                   std::vector<rt::Ref<RoleAndBeastsVO>> lower) {
        auto vo = rt::make<RankVO>();
        vo->type = type;
        vo->mySort = mySort;
        vo->rankTop10 = list(top);
        vo->rankUpper10 = list(upper);
        vo->rankLower10 = list(lower);
        return vo;
    }
    // Calls the model's answer handler directly, in place of a request. State 0 is an accepted
    // answer, while the tests use 75 and 76 for refusals. The frames give an open window time to
    // redraw.
    void arrive(rt::Value data, int state = 0) {
        auto answer = rt::make<HTTPResponseVO>();
        answer->state = state;
        answer->data = std::move(data);
        model->onRankAnswer(answer);
        frames(6);
    }
    // The ids are built from the type: gold, type 1, gets 100 to 102 on top, 110 and 111 above the
    // player and 120 and 121 below. The kinds thus share no ids but the player's, and rows under
    // the wrong tab are noticed. With two roles above, mySort 3 numbers the rows 1 to 5.
    void arriveRanking(int type, int mySort = 3, int state = 0) {
        arrive(rt::Value(ranking(type, mySort, others(100 * type, 3), others(100 * type + 10, 2),
                                 others(100 * type + 20, 2))),
               state);
    }
    // Here the ranking comes inside a ChallengeFinishResultVO, unlike in arriveRanking. The lower
    // rows are ids 6 and 7, and 7 is PLAYER_ID too, so the list around the player holds 7 twice.
    void arriveArena() {
        auto result = rt::make<ChallengeFinishResultVO>();
        result->rank = ranking(4, 0, others(1, 3), others(4, 1), others(6, 2));
        arrive(rt::Value(result));
    }

    void show() {
        window->show(false);
        frames(6);
    }
    void tapMiddleOf(const rt::DisplayObject& object) {
        rt::Rectangle bounds = object.getBounds(&stage());
        host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(6);
    }
    void tap(const rt::Ref<orvane::TabCard>& tab) { tapMiddleOf(*tab->skin()); }

    /// The sort numbers of a model list of RankAndSortVO rows.
    static std::vector<int> sorts(const rt::Value& rows) {
        std::vector<int> out;
        // Needs RankAndSortVO rows: as<> gives null for an arena row, so arena lists cannot be
        // read with this.
        for (const rt::Value& row : rows.asArray()->dense)
            out.push_back(row.as<RankAndSortVO>()->sort);
        return out;
    }
    // Takes both shapes of row: a RankAndSortVO holds the role one step further in, while an arena
    // row is the RoleAndBeastsVO itself. A failed as<> is null, which picks the branch.
    static std::vector<int> ids(const rt::Value& rows) {
        std::vector<int> out;
        for (const rt::Value& row : rows.asArray()->dense) {
            rt::Ref<RoleAndBeastsVO> role =
                row.as<RankAndSortVO>() ? row.as<RankAndSortVO>()->roleAndBeast : row.as<RoleAndBeastsVO>();
            out.push_back(role->role->id);
        }
        return out;
    }
    /// The role ids of the rows on screen, in order.
    std::vector<int> shownIds() {
        std::vector<int> out;
        // Items that are no RankListItem or have no ranked role are passed over, so an empty
        // result means no filled rows, not necessarily no items.
        for (const rt::Ref<orvane::ListItem>& item : window->listRank->allItems())
            if (auto* row = dynamic_cast<RankListItem*>(item.get()); row && row->ranked())
                out.push_back(row->ranked()->role->id);
        return out;
    }
    // Both at() and the cast to a reference throw, so a missing or foreign item fails the test
    // instead of being read.
    RankListItem& row(std::size_t index) {
        return dynamic_cast<RankListItem&>(*window->listRank->allItems().at(index));
    }
    // The last child is the topmost box. No box gives an empty text, and a box without the field
    // gives a text of its own, so the two failures can be told apart.
    std::string alertShown() {
        if (boxes->numChildren() == 0)
            return {};
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&boxes->getChildAt(boxes->numChildren() - 1));
        auto* content =
            box ? dynamic_cast<rt::TextField*>(orvane::test::findNamed(*box, "txtContent")) : nullptr;
        return content ? content->text() : std::string("(a box without text)");
    }
    // A failed ASSERT in here leaves just this method, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void closeTheAlert() {
        ASSERT_GT(boxes->numChildren(), 0);
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&boxes->getChildAt(boxes->numChildren() - 1));
        rt::DisplayObject* ok = box ? orvane::test::findNamed(*box, "bnOK") : nullptr;
        ASSERT_TRUE(ok);
        tapMiddleOf(*ok);
    }
    rt::Ref<RankListModel> model;
    rt::Ref<RankListWindow> window;
    rt::Ref<rt::Package> rankSkins;

private:
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        // The five backgrounds have one size and one place and would cover one another, so a row
        // keeps just the one it needs in its display list.
        library.sprite("KUI_RankItemUI",
                       {picture("bgGold", "Bmp_Row", 0, 0), picture("bgLevel", "Bmp_Row", 0, 0),
                        picture("bgAttack", "Bmp_Row", 0, 0), picture("bgArena", "Bmp_Row", 0, 0),
                        picture("bgMe", "Bmp_Row", 0, 0), clip("mcTop3Icon", "mcArenaTopIcon", 60, 50),
                        text("txtRank", 10, 34, 100), empty("ldIcon", 140, 12, 76, 76),
                        text("txtName", 236, 16), text("txtLevel", 236, 56), text("txtType", 420, 36, 240)});
        library.sprite("KUI_RankListPane", {empty("mcContainer", 0, 0, 680, 440)});
        library.sprite("KUI_RankWindowUI",
                       {picture("bg", "Bmp_Pane", -410, -300), button("bnGold", -376, -256),
                        button("bnLevel", -240, -256), button("bnAttack", -104, -256),
                        button("bnArena", 32, -256), part("listRank", "KUI_RankListPane", -374, -192),
                        button("bnMyRank", -136, 258), button("bnTop", 8, 258),
                        picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Row", 680, 100).picture("Bmp_Pane", 820, 620);
        return library;
    }
};

TEST_F(RankListWindowTest, RowsAroundThePlayerAreNumberedFromItsRankAndTheTopFromOne) {
    // Three roles above rank 25 start at 25 - 3 = 22, the player is 25, and the two below get 26
    // and 27.
    arrive(rt::Value(ranking(RankListModel::TYPE_GOLD, 25, others(1, 4), others(10, 3), others(20, 2))));
    EXPECT_EQ(sorts(model->goldMyRank), (std::vector<int>{22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(ids(model->goldMyRank), (std::vector<int>{10, 11, 12, PLAYER_ID, 20, 21}))
        << "the answer's order, the player between";
    EXPECT_EQ(sorts(model->goldRank10), (std::vector<int>{1, 2, 3, 4}));
    for (const rt::Value& row : model->goldMyRank.asArray()->dense)
        EXPECT_EQ(row.as<RankAndSortVO>()->type, RankListModel::TYPE_GOLD);

    arrive(rt::Value(ranking(RankListModel::TYPE_FIGHTING, 1, others(1, 2), {}, others(20, 2))));
    EXPECT_EQ(sorts(model->fightMyRank), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(model->fightMyRank).front(), PLAYER_ID) << "the best has nobody above";
    EXPECT_TRUE(model->levelMyRank.isNothing()) << "each kind into its own fields";
}

TEST_F(RankListWindowTest, ArenaRowsAreKeptAsTheyCameWithThePlayerBetween) {
    arriveArena();
    EXPECT_EQ(ids(model->arenaRank10), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(model->arenaMyRank), (std::vector<int>{4, PLAYER_ID, 6, 7}));
    EXPECT_TRUE(model->arenaMyRank[0].as<RoleAndBeastsVO>()) << "no numbering of its own";
}

TEST_F(RankListWindowTest, ARefusedOrStrayAnswerChangesNoListAndTheWindowKeepsItsRows) {
    show();
    arriveRanking(RankListModel::TYPE_GOLD);
    const std::vector<int> gold = ids(model->goldMyRank);
    ASSERT_EQ(shownIds(), gold);
    struct Case {
        const char* what;
        int type;
        int state;
    };
    // Three ways for an answer to be dropped: a refusal without data, a refusal that still carries
    // a complete ranking, and an accepted answer whose type 9 is no kind.
    for (const Case& c : {Case{"a refusal of the arena", RankListModel::TYPE_ARENA, 76},
                          Case{"a refusal of the level kind", RankListModel::TYPE_LEVEL, 75},
                          Case{"a ranking of no kind", 9, 0}}) {
        if (c.type == RankListModel::TYPE_ARENA)
            arrive(rt::Value(nullptr), c.state);
        else
            arriveRanking(c.type, 3, c.state);
        EXPECT_EQ(ids(model->goldMyRank), gold) << c.what;
        EXPECT_TRUE(model->levelMyRank.isNothing() && model->arenaMyRank.isNothing()) << c.what;
        EXPECT_EQ(shownIds(), gold) << c.what;
    }
}

TEST_F(RankListWindowTest, TheFirstShowFetchesGoldAndTheViewsOfALoadedKindSendNothing) {
    show();
    EXPECT_EQ(window->selectedKind(), RankListWindow::KIND_GOLD);
    EXPECT_EQ(window->selectedView(), RankListWindow::VIEW_MY_RANK);
    ASSERT_EQ(commandsSent(), std::vector<std::string>{"GetRank"});
    EXPECT_EQ(lastIntSent(), RankListModel::TYPE_GOLD);
    EXPECT_TRUE(shownIds().empty()) << "nothing until the answer";

    arriveRanking(RankListModel::TYPE_GOLD);
    EXPECT_EQ(shownIds(), ids(model->goldMyRank));
    tap(window->bnTop);
    EXPECT_EQ(window->selectedView(), RankListWindow::VIEW_TOP);
    EXPECT_EQ(shownIds(), ids(model->goldRank10));
    tap(window->bnMyRank);
    EXPECT_EQ(shownIds(), ids(model->goldMyRank));
    EXPECT_EQ(commandsSent().size(), 1u) << "switching the views of a loaded kind sends nothing";

    // A kind change from the top view lands on the rows around the player.
    tap(window->bnTop);
    tap(window->bnLevel);
    EXPECT_EQ(window->selectedView(), RankListWindow::VIEW_MY_RANK);
    EXPECT_EQ(commandsSent().size(), 2u);
    EXPECT_EQ(lastIntSent(), RankListModel::TYPE_LEVEL);
    EXPECT_TRUE(shownIds().empty()) << "not the gold rows under the level tab";
    // An answer of another kind fills its own lists and leaves the level tab's rows alone.
    arriveRanking(RankListModel::TYPE_FIGHTING);
    EXPECT_FALSE(model->fightMyRank.isNothing());
    EXPECT_TRUE(shownIds().empty());
    arriveRanking(RankListModel::TYPE_LEVEL);
    EXPECT_EQ(shownIds(), ids(model->levelMyRank));
}

TEST_F(RankListWindowTest, TheArenaTabBelowLevelTenGoesBackToTheKindBeforeAndSaysWhy) {
    playAs(9);
    show();
    arriveRanking(RankListModel::TYPE_GOLD);
    tap(window->bnAttack);
    arriveRanking(RankListModel::TYPE_FIGHTING);
    // Leaves the top view open, so that the way back to the fighting kind can be seen to reset it
    // to the rows around the player.
    tap(window->bnTop);
    const std::size_t sent = commandsSent().size();

    tap(window->bnArena);
    EXPECT_EQ(window->selectedKind(), RankListWindow::KIND_FIGHTING);
    EXPECT_EQ(window->selectedView(), RankListWindow::VIEW_MY_RANK);
    EXPECT_EQ(shownIds(), ids(model->fightMyRank));
    EXPECT_EQ(commandsSent().size(), sent) << "the arena is not asked for";
    EXPECT_EQ(alertShown(), "角色达到10级后开放此功能。");
    ASSERT_NO_FATAL_FAILURE(closeTheAlert());

    // Level 10 is the first that opens the arena, one above the 9 refused before.
    playAs(10);
    tap(window->bnArena);
    EXPECT_EQ(window->selectedKind(), RankListWindow::KIND_ARENA);
    EXPECT_EQ(lastIntSent(), RankListModel::TYPE_ARENA);
}

TEST_F(RankListWindowTest, EachOpeningFetchesTheKindShownAgainAndALateAnswerLeavesAClosedWindowAlone) {
    show();
    tap(window->bnLevel);
    arriveRanking(RankListModel::TYPE_LEVEL);
    ASSERT_FALSE(shownIds().empty());
    // Closing drops the lists around the player but not the top ones, so the next show has to ask
    // again and starts without rows.
    window->hide();
    EXPECT_TRUE(model->levelMyRank.isNothing() && model->goldMyRank.isNothing());
    EXPECT_FALSE(model->levelRank10.isNothing()) << "the top lists stay";

    const std::size_t sent = commandsSent().size();
    show();
    EXPECT_EQ(window->selectedKind(), RankListWindow::KIND_LEVEL) << "the kind of the last show";
    EXPECT_EQ(commandsSent().size(), sent + 1);
    EXPECT_EQ(lastIntSent(), RankListModel::TYPE_LEVEL);
    EXPECT_TRUE(shownIds().empty()) << "the dropped rows are not shown while they come";

    // The window closes before its answer comes.
    window->hide();
    arriveRanking(RankListModel::TYPE_LEVEL);
    EXPECT_TRUE(shownIds().empty()) << "the closed window is not redrawn";
}

TEST_F(RankListWindowTest, ARowShowsItsRankValueAndBackgroundAndForgetsThePreviousRow) {
    // The top of the level kind holds the player second, and a name with markup's characters.
    auto tiger = ranked(31, "<小虎>", 16, 777, 4321);
    // The list around the player has 1 + 1 + 3 = 5 rows: the tiger at rank 1, the player at 2 and
    // ids 40 to 42 at 3 to 5. The fourth row is therefore the first one past the three medals.
    arrive(rt::Value(ranking(RankListModel::TYPE_LEVEL, 2, {tiger, ranked(PLAYER_ID, "侠客", 20, 500, 900)},
                             {tiger}, others(40, 3))));
    show();
    tap(window->bnLevel);
    ASSERT_GE(window->listRank->allItems().size(), 5u);
    RankListItem& first = row(0);
    ASSERT_TRUE(first.mcTop3Icon && first.txtRank && first.bgLevel && first.bgGold && first.bgMe);
    EXPECT_EQ(textOf(first.txtName), "<小虎>") << "set as plain text";
    EXPECT_EQ(textOf(first.txtLevel), "LV:16");
    EXPECT_EQ(textOf(first.txtType), "战斗力：4321") << "the level board shows fighting strength";
    EXPECT_TRUE(first.mcTop3Icon->visible());
    EXPECT_EQ(frameOf(first.mcTop3Icon), 4) << "the level kind's first medal";
    EXPECT_FALSE(first.txtRank->visible());
    EXPECT_EQ(first.background(), first.bgLevel);
    EXPECT_EQ(first.skin()->getChildIndex(*first.bgLevel), 0) << "at the bottom";
    EXPECT_FALSE(first.bgGold->parent());
    ASSERT_TRUE(first.icon());
    EXPECT_EQ(row(1).background(), row(1).bgMe) << "the player's own row";
    RankListItem& fourth = row(3);
    EXPECT_FALSE(fourth.mcTop3Icon->visible());
    EXPECT_TRUE(fourth.txtRank->visible());
    EXPECT_EQ(textOf(fourth.txtRank), "第4名");

    // The rows of the top list show the top list: the player's row in it has the player's background too.
    tap(window->bnTop);
    EXPECT_EQ(row(0).background(), row(0).bgLevel);
    EXPECT_EQ(row(1).background(), row(1).bgMe);
    EXPECT_EQ(frameOf(row(1).mcTop3Icon), 5);

    // A row that is given another datum shows nothing of the one before.
    RankListItem& reused = row(0);
    struct Case {
        const char* what;
        rt::Value datum;
        // 0 means that no medal is shown, and then the rank must be written as text; with a medal
        // the text is hidden.
        int frame;
        std::string rank;
        std::string value;
    };
    // Gold's third has frame 0 * 3 + 3 = 3 and fighting's second 2 * 3 + 2 = 8. An arena row
    // carries no sort beside the role: challengeSort 1 gives 3 * 3 + 1 = 10, and 12 is past the
    // medals.
    for (const Case& c : {Case{"gold, third", rt::Value(rt::make<RankAndSortVO>(others(50, 1)[0], 3, 1)), 3,
                               "", "金币：1050"},
                          Case{"fighting, second", rt::Value(rt::make<RankAndSortVO>(others(51, 1)[0], 2, 3)),
                               8, "", "战斗力：2051"},
                          Case{"an arena row takes its rank from the role",
                               rt::Value(ranked(52, "竞技", 30, 1, 2, 1)), 10, "", "战斗力：2"},
                          Case{"an arena row below the medals", rt::Value(ranked(53, "竞技", 30, 1, 2, 12)),
                               0, "第12名", "战斗力：2"}}) {
        reused.setData(c.datum);
        EXPECT_EQ(reused.mcTop3Icon->visible(), c.frame != 0) << c.what;
        if (c.frame != 0) {
            EXPECT_EQ(frameOf(reused.mcTop3Icon), c.frame) << c.what;
        }
        EXPECT_EQ(reused.txtRank->visible(), !c.rank.empty()) << c.what;
        if (!c.rank.empty()) {
            EXPECT_EQ(textOf(reused.txtRank), c.rank) << c.what;
        }
        EXPECT_EQ(textOf(reused.txtType), c.value) << c.what;
        // A background out of use is taken off the row rather than made invisible, so having a
        // parent is what counts.
        int backgrounds = 0;
        for (const auto& background :
             {reused.bgGold, reused.bgLevel, reused.bgAttack, reused.bgArena, reused.bgMe})
            backgrounds += background->parent() ? 1 : 0;
        EXPECT_EQ(backgrounds, 1) << c.what << ": only the new row's background";
    }
}

} // namespace
} // namespace game
