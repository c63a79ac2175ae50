// The road of feeding and evolving beasts as the veteran: feed the snow leopard two pieces (the
// sum shown, its level rising on the screen as on the server, the pieces gone from the bag on
// both), be told that a meal would carry a beast past the level where it must evolve, press feed
// with nothing picked, evolve a beast at its cap (the costs in red and green, the pictures of the
// present and the next quality, coins and items the same on the screen and on the server), and be
// refused when short of a material. The windows are looked at with a full and an empty list, a
// long name, and on the screens the game is played on.

#include <gtest/gtest.h>

#include "tests/journeys/support/BeastCareSteps.h"
#include "tools/server/ServerState.h"

namespace journeys {
namespace {

constexpr int FIRE_FOX = 100006;
constexpr int SNOW_LEOPARD = 100010;
constexpr int STONE = 110021;
constexpr int ESSENCE = 110028;
constexpr const char* BEAST_CARE_LONG_NAME = "被遗忘之森的古老守护者·炎之化身";
// Texts of the windows.
constexpr int LANG_OVERFLOW = 890673;
constexpr int LANG_CANNOT_EVOLVE_SHORT = 891819;

class BeastCareJourney : public BeastCareSteps {
protected:
    /// Beside the veteran's own beasts (his fire fox stands past its cap, at level 25 of quality
    /// 2): a fire fox at its cap, and a snow leopard at its cap whose evolution needs a material
    /// he lacks. His leopard stands ten short of its next level.
    static void withBeastsToCareFor(practice::RoleStore& roles, const practice::Role& role,
                                    const practice::GameData& data) {
        roles.addBeast(practice::BeastRow{0, role.id, FIRE_FOX, "满级", 2, 20, false});
        roles.addBeast(practice::BeastRow{0, role.id, SNOW_LEOPARD, "满级雪豹", 3, 30, false});
        for (const practice::BeastRow& beast : roles.beastsOf(role.id))
            if (beast.cunitId == SNOW_LEOPARD && beast.level == 22) {
                const int need = data.beastLevelEndExperience(22) - data.beastLevelEndExperience(21);
                roles.setBeastGrowth(beast.id, 22, need - 10);
            }
    }
    void enterWithBeastsToCareFor(int width = 1280) {
        // The server reads its tables when the driver starts; the store is changed before entering.
        enterTheHubAfter(
            [this](practice::RoleStore& roles, const practice::Role& role) {
                withBeastsToCareFor(roles, role, serverData());
            },
            width);
    }
    std::int64_t beastNamed(const std::string& name) {
        for (const practice::BeastRow& row : serverBeasts())
            if (row.name == name)
                return row.id;
        ADD_FAILURE() << "no beast " << name;
        return 0;
    }
    void chooseBeast(std::int64_t id) {
        ASSERT_NO_FATAL_FAILURE(chooseEntry(entryOfBeast(static_cast<int>(id))));
    }
};

TEST_F(BeastCareJourney, TheVeteranFeedsALeopardIsToldOfAnOverflowAndEvolvesAFox) {
    ASSERT_NO_FATAL_FAILURE(enterWithBeastsToCareFor());
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    expectBeastsAgree("opened");

    // The leopard's feed window: its level, the stats of the next level and its experience.
    const std::int64_t leopard = serverBeasts()[1].id;
    ASSERT_EQ(serverBeast(leopard).cunitId, SNOW_LEOPARD);
    ASSERT_NO_FATAL_FAILURE(chooseBeast(leopard));
    ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
    practice::BeastRow before = serverBeast(leopard);
    EXPECT_EQ(feedText("txtLevel"), std::to_string(before.level));
    practice::UnitStats next = practice::BeastRules::statsOf(serverData(), SNOW_LEOPARD, before.level + 1);
    EXPECT_EQ(feedText("txtAttP"), std::to_string(next.attP))
        << "the next level's stats, as the server grows them";
    EXPECT_EQ(feedText("txtHP"), std::to_string(next.hp));
    EXPECT_EQ(feedText("txtDefense"), std::to_string(next.defenseP));
    EXPECT_EQ(feedText("txtAgility"), std::to_string(next.agility));
    EXPECT_EQ(feedText("txtCrit"), std::to_string(next.crit));
    const int need = serverData().beastLevelEndExperience(22) - serverData().beastLevelEndExperience(21);
    EXPECT_EQ(feedText("txtExp"), "EXP " + std::to_string(need - 10) + "/" + std::to_string(need));
    EXPECT_EQ(feedText("txtQty"), "X0");

    // The list holds the unworn pieces of the server.
    std::vector<practice::ItemRow> unworn;
    for (const practice::ItemRow& item :
         practice::RoleStore(driver->server()->store()).itemsOf(serverRole().id))
        if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEquipment && !item.worn)
            unworn.push_back(item);
    std::vector<game::BeastFeedEqItem*> rows = feedRows();
    ASSERT_EQ(rows.size(), unworn.size());
    ASSERT_GE(rows.size(), 2u);
    shot("beast-feed-full");

    // Two pieces: the sum the server will give, then the meal.
    const int first = rows[0]->id(), second = rows[1]->id();
    ASSERT_NO_FATAL_FAILURE(tapFeedRow(first));
    ASSERT_NO_FATAL_FAILURE(tapFeedRow(second));
    int sum = 0;
    for (const practice::ItemRow& item : unworn)
        if (item.id == first || item.id == second)
            sum += practice::BeastRules::feedExperience(serverData(), item);
    EXPECT_EQ(feedText("txtQty"), "X2");
    EXPECT_EQ(feedText("txtAddExp"), std::to_string(sum));
    EXPECT_GE(sum, 10) << "enough for the next level";
    shot("beast-feed-picked");
    pressFeed();
    EXPECT_FALSE(feedWindow().isShow());
    EXPECT_FALSE(practice::RoleStore(driver->server()->store()).item(first)) << "gone on the server";
    EXPECT_FALSE(practice::RoleStore(driver->server()->store()).item(second));
    for (const rt::Ref<game::BagItemVO>& item : bag().getAll())
        EXPECT_TRUE(item->id != first && item->id != second) << "gone in the client";
    EXPECT_EQ(serverBeast(leopard).level, 23);
    EXPECT_EQ(serverBeast(leopard).exp, sum - 10);
    expectBeastAgrees(leopard, "fed");
    EXPECT_EQ(driver->text("mcAvatarPane.txtExp").rfind("LV:23", 0), 0u) << "the level rises on the screen";
    expectBeastsAgree("fed");

    // The fox past its cap: any piece is too much, on picking and on feeding.
    const std::int64_t nearCap = beastNamed("小火灵");
    ASSERT_NO_FATAL_FAILURE(chooseBeast(nearCap));
    ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
    const std::size_t sentBefore = sentCount("FoodFeeding");
    ASSERT_NO_FATAL_FAILURE(tapFeedRow(feedRows().at(0)->id()));
    shot("beast-feed-overflow");
    ASSERT_NO_FATAL_FAILURE(closeTheAlert(LANG_OVERFLOW));
    pressFeed();
    ASSERT_NO_FATAL_FAILURE(closeTheAlert(LANG_OVERFLOW));
    EXPECT_TRUE(feedWindow().isShow());
    EXPECT_EQ(sentCount("FoodFeeding"), sentBefore) << "no meal goes out";
    ASSERT_NO_FATAL_FAILURE(closeFeedWithItsButton());

    // Nothing picked: a bubble and no request.
    ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
    pressFeed();
    EXPECT_TRUE(feedWindow().isShow());
    EXPECT_EQ(sentCount("FoodFeeding"), sentBefore);
    ASSERT_NO_FATAL_FAILURE(closeFeedWithItsButton());
    expectBeastAgrees(nearCap, "not fed");

    // The fox at its cap evolves for two stones, an essence and 2000 coins.
    const std::int64_t capped = beastNamed("满级");
    ASSERT_NO_FATAL_FAILURE(chooseBeast(capped));
    EXPECT_EQ(beastWindow().bnActionState->label().value_or(""), "进化");
    ASSERT_NO_FATAL_FAILURE(openEvolveOnTheChosenBeast());
    EXPECT_EQ(costCells(), expectedCostCells(FIRE_FOX));
    EXPECT_EQ(costCells()[0], std::to_string(serverHoldings().bag[STONE]) + "/2 green");
    EXPECT_EQ(evolveText("txtGold"),
              game::Language::getDisplayText(game::BeastEvolvePane::LANG_COST_COINS, {2000}));
    EXPECT_EQ(frameOf(evolveWindow().mcOldBg), 2) << "the present quality";
    EXPECT_EQ(frameOf(evolveWindow().mcNewBg), 3) << "the next quality";
    shot("beast-evolve");
    Holdings held = serverHoldings();
    pressEvolve();
    EXPECT_FALSE(evolveWindow().isShow());
    EXPECT_EQ(serverBeast(capped).quality, 3);
    EXPECT_EQ(serverHoldings().coins, held.coins - 2000);
    EXPECT_EQ(serverHoldings().bag[STONE], held.bag[STONE] - 2);
    EXPECT_EQ(serverHoldings().bag[ESSENCE], held.bag[ESSENCE] - 1);
    expectBeastAgrees(capped, "evolved");
    expectBeastsAgree("evolved");
    EXPECT_EQ(beastWindow().bnActionState->label().value_or(""), "喂养") << "quality 3 goes on to level 30";
    shot("beast-evolved");

    // The leopard at its cap lacks a material: the window shows it red and the server refuses.
    const std::int64_t short_ = beastNamed("满级雪豹");
    ASSERT_NO_FATAL_FAILURE(chooseBeast(short_));
    ASSERT_NO_FATAL_FAILURE(openEvolveOnTheChosenBeast());
    std::vector<std::string> cells = costCells();
    EXPECT_EQ(cells, expectedCostCells(SNOW_LEOPARD));
    EXPECT_EQ(cells.at(2), "0/1 red");
    EXPECT_EQ(frameOf(evolveWindow().mcOldBg), 3);
    EXPECT_EQ(frameOf(evolveWindow().mcNewBg), 4);
    shot("beast-evolve-short");
    held = serverHoldings();
    pressEvolve();
    ASSERT_NO_FATAL_FAILURE(closeTheAlert(LANG_CANNOT_EVOLVE_SHORT));
    EXPECT_EQ(serverBeast(short_).quality, 3);
    EXPECT_EQ(serverHoldings(), held);
    expectBeastAgrees(short_, "refused");
    expectBeastsAgree("refused");
}

TEST_F(BeastCareJourney, TheGuideLeadsFromTheBeastToAPieceAndToFeeding) {
    // The feeding part of the tutorial comes again: no eggs, and the first beast far from its cap.
    ASSERT_NO_FATAL_FAILURE(enterTheHubAfter([](practice::RoleStore& roles, const practice::Role& role) {
        roles.forgetKeyPoint(role.id, "beastGuide3");
        for (const practice::ItemRow& item : roles.itemsOf(role.id))
            if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEgg)
                roles.setItemQty(item.id, 0);
        roles.setBeastGrowth(roles.beastsOf(role.id).front().id, 5, 0);
    }));
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    ASSERT_TRUE(guideTipOver("KUI_BeastWindowUI.guideSelectedBeast", *beastWindow().bnActionState));
    driver->tap("KUI_BeastWindowUI.bnActionState");
    driver->wait(std::string(FEED) + ".btnOK");
    driver->frames(20);

    // The tip points at a piece that the strengthening after it does not need; tapping that
    // piece moves the tip to the feed button.
    ASSERT_FALSE(feedRows().empty());
    game::BeastFeedEqItem* pointed = rowUnderTheTip(std::string(FEED) + ".guideSelecteEqItem");
    ASSERT_TRUE(pointed);
    ASSERT_TRUE(guideTipOver(std::string(FEED) + ".guideSelecteEqItem", *pointed->skin()));
    shot("beast-feed-guide-piece");
    rt::Rectangle row = pointed->skin()->getBounds(nullptr);
    driver->tapAt(row.x + row.width / 2, row.y + row.height / 2);
    driver->frames(20);
    EXPECT_EQ(feedText("txtQty"), "X1");
    ASSERT_TRUE(guideTipOver(std::string(FEED) + ".guideClickFeed", *feedWindow().btnOK));
    shot("beast-feed-guide-button");
    pressFeed();
    EXPECT_TRUE(sent("FoodFeeding"));
    std::vector<std::string> saved =
        practice::RoleStore(driver->server()->store()).keyPointsOf(serverRole().id);
    EXPECT_NE(std::ranges::find(saved, "beastGuide3"), saved.end()) << "the key point is saved";
    expectBeastsAgree("fed by the guide");
}

TEST_F(BeastCareJourney, TheWindowsWithAnEmptyListAndALongNameFitEveryScreen) {
    struct Screen {
        int width, height;
        const char* name;
    };
    for (const Screen& screen :
         {Screen{1280, 768, "1280"}, Screen{1024, 768, "1024"}, Screen{2340, 1080, "2340"}}) {
        SCOPED_TRACE(screen.name);
        screenHeight = screen.height;
        ASSERT_NO_FATAL_FAILURE(enterTheHubAfter(
            [](practice::RoleStore& roles, const practice::Role& role) {
                for (const practice::ItemRow& item : roles.itemsOf(role.id))
                    if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEquipment &&
                        !item.worn)
                        roles.setItemQty(item.id, 0);
                roles.addBeast(practice::BeastRow{0, role.id, FIRE_FOX, BEAST_CARE_LONG_NAME, 2, 20, false});
                roles.addBeast(
                    practice::BeastRow{0, role.id, SNOW_LEOPARD, BEAST_CARE_LONG_NAME, 3, 25, false});
            },
            screen.width));
        ASSERT_NO_FATAL_FAILURE(openBeasts());
        ASSERT_NO_FATAL_FAILURE(chooseEntry(beastWindow().listBeast->numItems() - 1));
        ASSERT_EQ(beastWindow().getCurrentBeast()->name, BEAST_CARE_LONG_NAME);
        ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
        EXPECT_TRUE(feedRows().empty());
        EXPECT_TRUE(feedWindow().txtNoPiece->visible());
        shot(std::string("beast-feed-empty-") + screen.name);
        pressFeed();
        EXPECT_FALSE(sent("FoodFeeding")) << "nothing to feed";
        ASSERT_NO_FATAL_FAILURE(closeFeedWithItsButton());

        ASSERT_NO_FATAL_FAILURE(chooseEntry(beastWindow().listBeast->numItems() - 2));
        ASSERT_NO_FATAL_FAILURE(openEvolveOnTheChosenBeast());
        shot(std::string("beast-evolve-") + screen.name);
        // A tap outside the window closes it and sends nothing.
        driver->tapAt(4, screen.height - 4);
        driver->frames(6);
        EXPECT_FALSE(evolveWindow().isShow());
        EXPECT_FALSE(sent("BeastEvolve"));
        driver.reset();
    }
}

} // namespace
} // namespace journeys
