/*
 * Plays the arena from the hub's opening to the end of a battle, with the test acting as the
 * server. The window sends GetRank, the test answers with made-up standings, ArenaModel keeps
 * them, and the window lists them and picks a default opponent after a short delay. A challenge
 * then passes through the model to ChallengeStart, and the command for the battle's end reports it
 * or just shows a result. Much depends on timing, so the tests step frames by hand and also hide
 * the window while a timer or an answer is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/components/QBubbleText.h"
#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/arena/commands/ArenaCommands.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/arena/views/ArenaBeastViewWin.h"
#include "game/modules/arena/views/ArenaRankItem.h"
#include "game/modules/arena/views/ArenaWindow.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

// Lies outside the ids 1 to 10 and 100 + place that the standings use, so a list of ids shows at
// once where the player's own row is.
constexpr int MY_ID = 50;

class ArenaWindowTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The texts the tests compare are put together from these rows. The place goes into the
        // marked spot of 890977, so rank 4 reads "排名：4", and 890672 comes before the fighting
        // value.
        fillTable<CLanguageDBModel>(table({
            {"890672", record({{"id", 890672}, {"zh_cn", "战力："}})},
            {"890977", record({{"id", 890977}, {"zh_cn", "排名：[$_var0$]"}})},
            {"890930", record({{"id", 890930}, {"zh_cn", "请先选择一名对手。"}})},
            {"890931", record({{"id", 890931}, {"zh_cn", "不能挑战自己。"}})},
            {"890010", record({{"id", 890010}, {"zh_cn", "切磋获胜！"}})},
            {"890011", record({{"id", 890011}, {"zh_cn", "切磋失利"}})},
            {"890012", record({{"id", 890012}, {"zh_cn", "切磋结束"}})},
        }));
        arenaSkins = layouts().load("arena");
        showMessageBoxes();
        main = registry().fetchModel<MainModel>();
        // openAt writes the rank through the current role, so a role has to be set before any test
        // opens the window.
        main->setCurrentRoleVO(role(MY_ID, "我自己", 5));
        model = registry().fetchModel<ArenaModel>();
        window = registry().fetchView<ArenaWindow>();
        window->registerKUI(ArenaWindow::LAYOUT);
    }
    void tearDownContent() override {
        // Bubbles and boxes left by a test are cleared first, then the references to window,
        // models and skins are dropped, all before the base fixture takes down what they rest on.
        QBubbleText::clearAll();
        clearMessageBoxes();
        window = nullptr;
        model = nullptr;
        main = nullptr;
        arenaSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    static rt::Ref<RoleVO> role(int id, const std::string& name, int rank) {
        auto vo = rt::make<RoleVO>();
        vo->id = id;
        vo->name = name;
        // Level and fighting follow from the id, so a text on screen tells whose it is: id 104 has
        // level 24 and fighting 1104, id 4 has level 24 and fighting 1004.
        vo->level = 20 + id % 10;
        vo->fighting = 1000 + id;
        vo->cunitId = 100006;
        vo->challengeSort = rank;
        vo->score = 70;
        return vo;
    }
    static rt::Value entry(int id, int rank, const std::string& name = "对手") {
        auto vo = rt::make<RoleAndBeastsVO>();
        vo->role = role(id, name, rank);
        vo->beasts = rt::Value::array();
        return rt::Value(vo);
    }
    /// Standings with the ten best (ids 1 to 10) and those around the player at the rank.
    static rt::Ref<ChallengeFinishResultVO> standings(int rank, int today = 3, int score = 70) {
        auto rankVO = rt::make<RankVO>();
        rankVO->type = ArenaModel::RANK_KIND_ARENA;
        rankVO->rankTop10 = rt::Value::array();
        // At the player's rank the own id takes the place's id: rank 5 gives 1 to 4, 50, 6 to 10.
        // A rank of 0 or above 10 leaves the player out of the ten best.
        for (int place = 1; place <= 10; ++place)
            rankVO->rankTop10.push(place == rank ? entry(MY_ID, place) : entry(place, place));
        rankVO->rankUpper10 = rt::Value::array();
        // Up to ten places above, the nearest last: rank 5 gives ids 101 to 104, rank 12 would
        // give 102 to 111. At ranks 1 and 0 the loop does not run and the list stays empty.
        for (int place = std::max(1, rank - 10); place < rank; ++place)
            rankVO->rankUpper10.push(entry(100 + place, place));
        rankVO->rankLower10 = rt::Value::array();
        // Two places below, so rank 5 gives 106 and 107. The player's own entry is in neither of
        // the two neighbour lists.
        for (int place = rank + 1; place <= rank + 2; ++place)
            rankVO->rankLower10.push(entry(100 + place, place));
        rankVO->mySort = rank;
        auto vo = rt::make<ChallengeFinishResultVO>();
        vo->rank = rankVO;
        vo->score = score;
        vo->challengeTimesToday = today;
        return vo;
    }
    /// Opens the window from the hub and answers its fetch with standings at the rank.
    void openAt(int rank) {
        // The role's own rank is set to the rank that the answer will carry, so window and model
        // work from the same place.
        main->currentRoleVO()->challengeSort = rank;
        window->show(false, rt::Value(true));
        frames(3);
        // A failed ASSERT leaves only this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that the test stops as well.
        ASSERT_EQ(commandsSent().back(), "GetRank");
        EXPECT_EQ(lastIntSent(), ArenaModel::RANK_KIND_ARENA);
        answerLast(0, rt::Value(standings(rank)));
    }
    std::vector<int> idsListed() {
        std::vector<int> ids;
        // Items that hold no role are skipped, so the result can be shorter than the list.
        for (const rt::Ref<orvane::ListItem>& item : window->listRank->allItems())
            if (rt::Ref<RoleAndBeastsVO> shown = item->data().as<RoleAndBeastsVO>())
                ids.push_back(shown->role->id);
        return ids;
    }
    ArenaRankItem& row(std::size_t index) {
        // Both at() and the cast to a reference throw, so a wrong index or another kind of item
        // fails the test instead of reading a stray object.
        return dynamic_cast<ArenaRankItem&>(*window->listRank->allItems().at(index));
    }
    void tap(const rt::DisplayObject& object) {
        // Bounds are taken in stage coordinates because the host taps there. The frame that
        // follows counts towards the delays the tests measure.
        rt::Rectangle bounds = object.getBounds(&stage());
        host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames(1);
    }
    static rt::DisplayObject* findNamed(rt::DisplayObjectContainer& root, const std::string& name) {
        for (int i = 0; i < root.numChildren(); ++i) {
            rt::DisplayObject& child = root.getChildAt(i);
            // Searches depth first and returns the first visible match. A hidden object of that
            // name is passed over, but its children are still searched, and the visibility of
            // parents is not looked at.
            if (child.name() == name && child.visible())
                return &child;
            if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(&child))
                if (rt::DisplayObject* found = findNamed(*inner, name))
                    return found;
        }
        return nullptr;
    }
    // 0 stands for no opponent; none of the roles made here has that id.
    int opponentId() const { return window->opponent() ? window->opponent()->role->id : 0; }

    rt::Ref<MainModel> main;
    rt::Ref<ArenaModel> model;
    rt::Ref<ArenaWindow> window;
    rt::Ref<rt::Package> arenaSkins;

private:
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        // The three medals lie on the same spot, so only their visible flags tell which place a
        // row shows.
        library.sprite("KUI_ArenaRankItemUI",
                       {picture("bg", "Bmp_Row", 0, 0), picture("mcMeFlag", "Bmp_Row", 0, 0),
                        picture("mcIconBG", "Bmp_Face", 6, 4), empty("ldSymbol", 10, 8, 76, 76),
                        text("txtName", 100, 12), text("txtLevel", 100, 52, 90), text("txtForce", 196, 52),
                        text("txtNO", 404, 28, 90), picture("mcRank1", "Bmp_Face", 420, 14),
                        picture("mcRank2", "Bmp_Face", 420, 14), picture("mcRank3", "Bmp_Face", 420, 14)});
        library.sprite("KUI_ArenaRankList", {empty("mcContainer", 0, 0, 520, 400)});
        library.sprite("KUI_ArenaBeastSlotUI",
                       {clip("mcBg", "KUI_ItemBgWithColor"), empty("ldIcon", 0, 0, 76, 76)});
        library.sprite("KUI_ArenaBeastList",
                       {part("item0", "KUI_ArenaBeastSlotUI"), part("item1", "KUI_ArenaBeastSlotUI", 120),
                        part("item2", "KUI_ArenaBeastSlotUI", 240)});
        library.sprite("KUI_ArenaBeastViewUI",
                       {picture("bg", "Bmp_Pane", -235, -170), text("txtName", -190, -114),
                        text("txtLevel", -190, -72), text("txtRank", 10, -72),
                        part("listBeast", "KUI_ArenaBeastList", -162, 15)});
        // The pane of 920 x 640 starts at -460, -320, which puts the layout's origin at its
        // centre. The other positions count from there.
        library.sprite("KUI_ArenaUI",
                       {picture("bg", "Bmp_Pane", -460, -320), button("bnRank", -430, -270),
                        button("bnMyRank", -294, -270), part("listRank", "KUI_ArenaRankList", -420, -194),
                        empty("ldMySymbol", 154, -252, 76, 76), text("txtMyName", 242, -254),
                        text("txtMyLevel", 306, -216), text("txtMyForce", 240, -164),
                        text("txtMyRank", 240, -132), text("txtScore", 240, -100), text("txtTimes", 240, -68),
                        empty("ldOpponentSymbol", 154, 52, 76, 76), text("txtOpponentName", 242, 46),
                        text("txtOpponentLevel", 306, 82), text("txtOpponentForce", 306, 112),
                        button("bnChallenge", 136, 170), button("bnScore", 288, 170),
                        part("mcBeastViewWin", "KUI_ArenaBeastViewUI"),
                        picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        // These sizes also give the buttons and rows the bounds whose centres tap() aims at.
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Row", 520, 92).picture("Bmp_Pane", 920, 640);
        return library;
    }
};

TEST_F(ArenaWindowTest, AnOpeningFromTheHubFetchesTheStandingsAndShowsThePlayerAmongItsNeighbours) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    EXPECT_EQ(window->selectedTab(), ArenaWindow::TAB_MY_RANK);
    // Four places above, the player, two below. The own row is not in the neighbour lists of the
    // answer and is set between them.
    EXPECT_EQ(idsListed(), (std::vector<int>{101, 102, 103, 104, MY_ID, 106, 107}));
    EXPECT_EQ(model->challengeTime(), 3);
    EXPECT_EQ(textOf(window->txtTimes), "3");
    EXPECT_EQ(textOf(window->txtScore), "70");
    EXPECT_EQ(textOf(window->txtMyName), "我自己");
    EXPECT_EQ(textOf(window->txtMyRank), "5");
    EXPECT_EQ(window->opponent(), nullptr) << "the default waits a moment";
    // Six frames are enough for the delayed default choice.
    frames(6);
    EXPECT_EQ(opponentId(), 104) << "ranked 5: the row just above";
    // The rows 101, 102 and 103 come first, so opponent 104 has index 3.
    EXPECT_EQ(window->listRank->selectedIndex(), 3);
    EXPECT_EQ(textOf(window->txtOpponentName), "对手");
    EXPECT_EQ(textOf(window->txtOpponentForce), "1104");

    // The top tab keeps the chosen opponent.
    tap(*window->bnRank->skin());
    frames(2);
    // The list now holds the ten best, where id 104 does not appear, so the opponent checked next
    // cannot depend on a selected row.
    EXPECT_EQ(idsListed(), (std::vector<int>{1, 2, 3, 4, MY_ID, 6, 7, 8, 9, 10}));
    EXPECT_EQ(opponentId(), 104);
}

TEST_F(ArenaWindowTest, TheFirstPlaceAndAPlayerWithoutAPlaceGetTheSecondRowAsOpponent) {
    // At rank 1 nobody stands above the player, so the choice falls on index 1 instead. Rank 0
    // means no place at all and leads to the same index. The second round also shows that a hidden
    // window can be opened again.
    for (int rank : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(openAt(rank));
        frames(6);
        EXPECT_EQ(window->listRank->selectedIndex(), 1) << rank;
        window->hide();
        EXPECT_EQ(window->opponent(), nullptr) << "hiding forgets the opponent";
        EXPECT_EQ(window->listRank->numItems(), 0) << "and empties the list";
    }
}

TEST_F(ArenaWindowTest, AWindowHiddenBeforeTheDefaultChoiceOrBeforeTheAnswerStaysEmpty) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    // One frame after the answer the default choice is still pending. The eight frames after the
    // hide outlast the six it needs.
    frames(1);
    window->hide();
    frames(8);
    EXPECT_EQ(window->opponent(), nullptr) << "a late timer chooses nobody";
    EXPECT_FALSE(window->choosingDefault());

    main->currentRoleVO()->challengeSort = 5;
    // openAt would answer before returning, so the steps are written out here to put the hide
    // between the request and the answer.
    window->show(false, rt::Value(true));
    frames(2);
    window->hide();
    answerLast(0, rt::Value(standings(5)));
    frames(8);
    EXPECT_EQ(window->listRank->numItems(), 0) << "a late answer fills no hidden window";
    EXPECT_EQ(window->opponent(), nullptr);
    // Four above, the player and two below make 7.
    EXPECT_EQ(model->arenaMyRank().size(), 7u) << "the model keeps the standings";
}

TEST_F(ArenaWindowTest, ARowShowsItsPlaceAsAMedalOrANumberAndMarksThePlayersOwn) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    tap(*window->bnRank->skin());
    frames(2);
    struct Case {
        std::size_t row;
        bool medal1, medal2, medal3;
        std::string number;
    };
    // Rows 0 to 2 show a medal and an empty number, row 3 is the first with a number and no medal.
    for (const Case& c : {Case{0, true, false, false, ""}, Case{1, false, true, false, ""},
                          Case{2, false, false, true, ""}, Case{3, false, false, false, "4"}}) {
        ArenaRankItem& item = row(c.row);
        EXPECT_EQ(item.mcRank1->visible(), c.medal1) << c.row;
        EXPECT_EQ(item.mcRank2->visible(), c.medal2) << c.row;
        EXPECT_EQ(item.mcRank3->visible(), c.medal3) << c.row;
        EXPECT_EQ(textOf(item.txtNO), c.number) << c.row;
        EXPECT_FALSE(item.mcMeFlag->visible());
        EXPECT_TRUE(item.bg->visible());
    }
    // Row 3 holds id 4: fighting 1000 + 4 and level 20 + 4.
    EXPECT_EQ(textOf(row(3).txtForce), "战力：1004");
    EXPECT_EQ(textOf(row(3).txtLevel), "LV:24");
    // Row 4 is place 5, the player's. The marker replaces the usual background, so exactly one of
    // the two is visible.
    ArenaRankItem& mine = row(4);
    EXPECT_TRUE(mine.mcMeFlag->visible());
    EXPECT_FALSE(mine.bg->visible());
    EXPECT_FALSE(mine.skin()->mouseEnabled()) << "the own row takes no taps";

    // A row without a place, and a name with marks in it, shown as it is.
    model->takeStandings(*standings(5));
    auto odd = rt::make<RankVO>();
    // Place 0 must give neither a medal nor a number. The name holds markup characters, which have
    // to come out as plain text.
    odd->rankTop10 = rt::Value::array({entry(77, 0, "<小虎>&")});
    auto result = rt::make<ChallengeFinishResultVO>();
    result->rank = odd;
    model->takeStandings(*result);
    // The top tab is already open, so the test goes to the other tab and back to have the list
    // filled from the new standings.
    tap(*window->bnMyRank->skin());
    tap(*window->bnRank->skin());
    frames(2);
    ArenaRankItem& unplaced = row(0);
    EXPECT_EQ(textOf(unplaced.txtName), "<小虎>&");
    EXPECT_EQ(textOf(unplaced.txtNO), "");
    EXPECT_FALSE(unplaced.mcRank1->visible() || unplaced.mcRank2->visible() || unplaced.mcRank3->visible());
}

TEST_F(ArenaWindowTest, TheChallengeButtonNeedsAnotherRoleAndThenAsksForARankedChallenge) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    // Opening has already sent commands, so the test compares with a count taken here and not with
    // 0.
    const std::size_t before = commandsSent().size();
    // Tapped before the delay of the default choice has run out, so there is still no opponent.
    // The window answers with a bubble and sends nothing.
    tap(*window->bnChallenge);
    EXPECT_EQ(QBubbleText::liveCount(), 1u) << "no opponent yet";
    EXPECT_EQ(commandsSent().size(), before);

    frames(6);
    ASSERT_EQ(opponentId(), 104);
    tap(*window->bnChallenge);
    ASSERT_EQ(commandsSent().size(), before + 1);
    EXPECT_EQ(commandsSent().back(), "ChallengeStart");
    // The opponent's id goes first, the kind of challenge second. The window hides on sending,
    // without waiting for the answer.
    EXPECT_EQ(lastSent()[0].toInt(), 104);
    EXPECT_EQ(lastSent()[1].toInt(), ArenaModel::CHALLENGE_RANKED);
    EXPECT_FALSE(window->isShow());
    ASSERT_EQ(model->unitsChallenged().size(), 1u);
    EXPECT_EQ(model->unitsChallenged()[0]->id, 104);

    answerLast(64);
    EXPECT_FALSE(window->isShow()) << "a refused challenge starts nothing and leaves the window hidden";
}

TEST_F(ArenaWindowTest, ARankedFinishTakesRankScoreAndTodaysCountFromItsAnswer) {
    // Asks the model directly, so no window opens and no battle stands on screen when the result
    // arrives.
    model->requestChallenge(entry(104, 4).as<RoleAndBeastsVO>(), ArenaModel::CHALLENGE_RANKED);
    registry().sendCommand<ArenaBattleOverCommand>(rt::Value(true));
    frames(1);
    ASSERT_EQ(commandsSent().back(), "ChallengeFinish");
    EXPECT_EQ(lastSent()[0].toInt(), 104);
    // The true handed to the battle-over command travels as 1, between the opponent's id and the
    // kind of challenge.
    EXPECT_EQ(lastSent()[1].toInt(), 1);
    EXPECT_EQ(lastSent()[2].toInt(), ArenaModel::CHALLENGE_RANKED);
    EXPECT_TRUE(model->unitsChallenged().empty()) << "forgotten at once";
    EXPECT_EQ(model->opponent(), nullptr);

    // Rank 4, four challenges today and score 90. Rank and score end up in the main model, the
    // count of the day in the arena model.
    answerLast(0, rt::Value(standings(4, 4, 90)));
    EXPECT_EQ(main->currentRoleVO()->challengeSort, 4);
    EXPECT_EQ(main->arenaScore(), 90);
    EXPECT_EQ(model->challengeTime(), 4);
    EXPECT_EQ(boxes->numChildren(), 0) << "with no battle on screen the result shows nothing";
    EXPECT_FALSE(window->isShow()) << "and opens no window";
}

TEST_F(ArenaWindowTest, AFriendlyChallengeShowsItsResultAndReportsNothing) {
    model->requestChallenge(entry(104, 4).as<RoleAndBeastsVO>(), ArenaModel::CHALLENGE_FRIENDLY);
    // Counted after the request, so only commands sent by the end of the battle can change the
    // number.
    const std::size_t before = commandsSent().size();
    registry().sendCommand<ArenaBattleOverCommand>(rt::Value(false));
    frames(2);
    EXPECT_EQ(commandsSent().size(), before) << "no ChallengeFinish";
    ASSERT_EQ(boxes->numChildren(), 1);
    EXPECT_EQ(model->unitsChallenged().size(), 1u) << "kept until the next challenge";

    // Closed when no battle stands any more, the result leaves nothing to end.
    rt::DisplayObject* ok = findNamed(*boxes, "bnOK");
    ASSERT_TRUE(ok);
    tap(*ok);
    frames(2);
    EXPECT_EQ(boxes->numChildren(), 0);
    // Closing the result must not bring a BattleView into being just to end it.
    EXPECT_FALSE(registry().hasSingleton<BattleView>());
}

TEST_F(ArenaWindowTest, TheSymbolsShowTheRolesPanelWithItsBeasts) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    // The window and this test share the panel as a singleton, so the instance fetched here is the
    // one the symbols show.
    rt::Ref<ArenaBeastViewWin> panel = registry().fetchSingleton<ArenaBeastViewWin>();
    EXPECT_FALSE(panel->isShown());
    tap(*window->ldOpponentSymbol);
    EXPECT_FALSE(panel->isShown()) << "no opponent, no panel";
    frames(6);
    tap(*window->ldOpponentSymbol);
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(textOf(panel->txtName), "对手");
    // Opponent 104 was given place 4, which fills the marked spot of text 890977.
    EXPECT_EQ(textOf(panel->txtRank), "排名：4");
    // Hidden in between, so that the next isShown can only come from the tap on the player's own
    // symbol.
    panel->hide();
    tap(*window->ldMySymbol);
    ASSERT_TRUE(panel->isShown());
    EXPECT_EQ(textOf(panel->txtName), "我自己");
    window->hide();
    EXPECT_FALSE(panel->isShown()) << "the panel goes with the window";
}

// The panel stands on a layer of its own: on a new screen it moves to the new centre and its dimmer
// covers all of it, the wider screen's right side and the smaller one's alike.
TEST_F(ArenaWindowTest, TheRolesPanelStandsAtTheCentreOfANewScreenOverItsDimmer) {
    ASSERT_NO_FATAL_FAILURE(openAt(5));
    rt::Ref<ArenaBeastViewWin> panel = registry().fetchSingleton<ArenaBeastViewWin>();
    tap(*window->ldMySymbol);
    ASSERT_TRUE(panel->isShown());
    for (auto [width, height] : {std::pair{2340, 1080}, {1024, 768}, {800, 480}}) {
        fitTheScreenTo(width, height);
        // Looked up again for each size, so the check holds whether the dimmer was resized or
        // replaced.
        rt::DisplayObject* dimmer = panel->skin()->getChildByName(ArenaBeastViewWin::DIMMER);
        ASSERT_TRUE(dimmer);
        EXPECT_TRUE(coversTheScreen(*dimmer)) << width << "x" << height;
        // The skin's origin is its centre, so its position is half the screen: 1170, 540 on the
        // first and 400, 240 on the last.
        EXPECT_EQ(panel->skin()->x(), width / 2) << width << "x" << height;
        EXPECT_EQ(panel->skin()->y(), height / 2) << width << "x" << height;
    }
}

} // namespace
} // namespace game
