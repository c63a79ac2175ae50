// The result window on the built content, as the player sees it: a new role falls in the first
// stage, once with nothing collected and diamonds to pay, once with gifts in the ledger and revive
// items to pay, and the veteran wins a stage with a full row of gifts. The revive button reads its cost
// beside its icon, and an empty gift tray says that nothing was collected.
#include <gtest/gtest.h>

#include <string>

#include "game/common/language/Language.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/Role.h"

namespace journeys {
namespace {

/// The word after the revive's cost, and the item that pays for a revive.
constexpr int REVIVE_WORD = 890729;
constexpr int REVIVE_ITEM = 110032;
/// Items of the sample tables: coins, two potions, the revive item, eggs and three swords.
constexpr int GIFTS[] = {150001, 110001, 110021, 110032, 220001, 220002, 700001, 700041, 700081};
/// The frames the window takes to show after the battle's end.
constexpr int RESULT_FRAMES = 48;

class ResultWindowJourney : public BattleJourneyFixture {
protected:
    game::BattleModel& battle() { return *registry().fetchModel<game::BattleModel>(); }
    game::BattleOverWindow& window() { return *registry().fetchView<game::BattleOverWindow>(); }

    /// A new role past the tutorial, holding that many revive items, fights the first stage with
    /// that many kinds of gift put in the ledger in mid-fight, until it falls.
    void fallInTheFirstStage(int gifts, int reviveItems) {
        enterAsANewRole([&](practice::RoleStore& roles, int role) {
            passTheHubsLessons(roles, role);
            if (reviveItems > 0)
                roles.addItem({.roleId = role, .cid = REVIVE_ITEM, .qty = reviveItems});
        });
        openTheCampaignMap();
        ASSERT_NO_FATAL_FAILURE(startTheStage(FIRST_STAGE));
        collect(gifts);
        ASSERT_TRUE(fightUntilOver());
        driver->frames(RESULT_FRAMES);
        ASSERT_TRUE(window().isShow());
        ASSERT_FALSE(window().won()) << "the new role falls";
    }
    void collect(int kinds) {
        for (int i = 0; i < kinds; ++i)
            ASSERT_TRUE(battle().addDropGiftById(GIFTS[i], i + 1)) << GIFTS[i];
    }
    std::size_t giftsListed() { return window().listGifts->allItems().size(); }
    bool saysNothingWasCollected() { return window().txtNoGifts && window().txtNoGifts->visible(); }

    /// The cost and its word stand whole in the caption, on one line, right of the icon.
    void expectTheReviveCostReads(const std::string& cost) {
        orvane::KUIButton& button = *window().bnRevive;
        ASSERT_TRUE(button.visible());
        EXPECT_EQ(button.label().value_or(""), cost + " " + game::Language::getDisplayText(REVIVE_WORD));
        auto* caption = dynamic_cast<rt::TextField*>(button.getChildByName("txtLabel"));
        rt::DisplayObject* icon = button.getChildByName("icon");
        ASSERT_TRUE(caption && icon);
        EXPECT_LE(caption->textWidth(), caption->width()) << "the cost fits its caption";
        EXPECT_LE(caption->textHeight(), caption->height()) << "on one line";
        const double textLeft = caption->x() + (caption->width() - caption->textWidth()) / 2;
        EXPECT_LE(icon->x() + icon->width(), textLeft) << "the icon stands before the cost";
        rt::DisplayObject* face = button.getChildByName("outState");
        ASSERT_TRUE(face);
        const rt::Rectangle inside = face->getBounds(&button);
        EXPECT_GE(icon->x(), inside.x) << "on the button's face";
        EXPECT_LE(textLeft + caption->textWidth(), inside.right()) << "on the button's face";
    }
};

TEST_F(ResultWindowJourney, ADefeatWithNothingCollectedSaysSoAndTheReviveReadsItsCost) {
    ASSERT_NO_FATAL_FAILURE(fallInTheFirstStage(0, 0));
    ASSERT_TRUE(battle().itemsCollected()->empty());
    EXPECT_TRUE(saysNothingWasCollected());
    EXPECT_EQ(giftsListed(), 0u);
    expectTheReviveCostReads("-10");
    shot("result-defeat-empty");
}

TEST_F(ResultWindowJourney, ADefeatWithGiftsListsThemAndTheRevivePaidWithAnItemReadsItsCost) {
    ASSERT_NO_FATAL_FAILURE(fallInTheFirstStage(3, 2));
    EXPECT_FALSE(saysNothingWasCollected());
    EXPECT_EQ(giftsListed(), 3u);
    EXPECT_EQ(battle().itemsCollected()->size(), 3u) << "a defeat keeps the ledger for a revive";
    expectTheReviveCostReads("-1");
    shot("result-defeat-gifts");
}

TEST_F(ResultWindowJourney, AVictoryShowsAFullRowOfGifts) {
    enterTheHub();
    openTheCampaignMap();
    ASSERT_NO_FATAL_FAILURE(startTheStage(NEW_STAGE));
    collect(static_cast<int>(std::size(GIFTS)));
    driver->tap("bnAutoFight");
    ASSERT_TRUE(fightUntilOver());
    driver->frames(RESULT_FRAMES);
    ASSERT_TRUE(window().isShow());
    ASSERT_TRUE(window().won());
    EXPECT_FALSE(saysNothingWasCollected());
    EXPECT_GE(giftsListed(), std::size(GIFTS));
    EXPECT_FALSE(window().bnRevive->visible());
    shot("result-victory-full");
}

} // namespace
} // namespace journeys
