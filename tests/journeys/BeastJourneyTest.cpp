// The road of the beast window as the veteran: open it from the hub and see his eggs, then his
// beasts; look at an egg and at each beast; hatch an egg, take a beast out of battle and back in,
// and release one, with coins, bag and beasts the same on the screen, in the client and on the
// server after each step. Without eggs, releasing every beast leaves the pane empty. The window is
// looked at on the screens the game is played on.

#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "tests/journeys/support/BeastSteps.h"
#include "tools/server/Store.h"

namespace journeys {
namespace {

// The veteran's eggs and beasts of the sample content.
constexpr int FIRE_EGG = 220001;
constexpr int SNOW_EGG = 220002;
constexpr int BEAST_FIRE_FOX = 100006;
constexpr int BEAST_SNOW_LEOPARD = 100010;
constexpr int FAERIE_DRAGON = 100049;
constexpr int BEAST_STONE = 110021;
constexpr const char* BEAST_LONG_NAME = "被遗忘之森的古老守护者·炎之化身";

class BeastJourney : public BeastSteps {
protected:
    /// The eggs go, so that releasing the beasts can empty the list.
    static void withoutEggs(practice::RoleStore& roles, const practice::Role& role) {
        for (const practice::ItemRow& item : roles.itemsOf(role.id))
            if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEgg)
                roles.setItemQty(item.id, 0);
    }
};

TEST_F(BeastJourney, TheVeteranLooksAtHisBeastsHatchesOneFieldsOneAndReleasesOne) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    game::BeastPaneWindow& window = beastWindow();
    game::BeastAvatarPane& pane = beastPane();

    // Eggs first, then the beasts in the server's order; the first egg is chosen.
    std::vector<game::BeastListItem*> shown = entries();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0]->data().as<game::BagItemVO>()->cid, FIRE_EGG);
    EXPECT_EQ(shown[0]->txtQty->text(), "×2");
    EXPECT_EQ(shown[1]->data().as<game::BagItemVO>()->cid, SNOW_EGG);
    EXPECT_EQ(shown[1]->txtQty->text(), "×1");
    EXPECT_EQ(window.listBeast->selectedIndex(), 0);
    EXPECT_EQ(driver->text("mcAvatarPane.txtName"), "火焰蛋");
    EXPECT_EQ(window.bnActionState->label().value_or(""), "孵化");
    EXPECT_FALSE(window.bnJoinBattle->visible());
    EXPECT_FALSE(window.bnRelease->visible());
    EXPECT_FALSE(window.mcSkill->unit()) << "an egg has no skills";
    expectBeastsAgree("opened");
    shot("beast-list");

    // Each beast: its kind's name, its stars, its stats, its bar and its skills.
    struct Look {
        int cunitId;
        const char* name;
        const char* action;
        const char* join;
        const char* inBattle;
    };
    const std::vector<Look> looks = {{BEAST_FIRE_FOX, "小火灵", "喂养", "休息", "出战中"},
                                     {BEAST_SNOW_LEOPARD, "踏雪", "喂养", "休息", "出战中"},
                                     {FAERIE_DRAGON, "琉璃", "喂养", "出战", ""}};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(looks[i].name);
        ASSERT_NO_FATAL_FAILURE(chooseEntry(static_cast<int>(i) + 2));
        rt::Ref<game::UnitVO> beast = window.getCurrentBeast();
        ASSERT_TRUE(beast);
        EXPECT_EQ(beast->cunitId, looks[i].cunitId);
        EXPECT_EQ(beast->name, looks[i].name) << "the server's name";
        rt::Ref<game::CUnitVo> kind =
            registry().fetchSingleton<game::CUnitDBModel>()->getCUnitVo(beast->cunitId);
        EXPECT_EQ(driver->text("mcAvatarPane.txtName"), game::Language::getDisplayText(kind->name_lang_id));
        EXPECT_EQ(pane.mcQuality->shown(), beast->quality);
        EXPECT_EQ(driver->text("mcAvatarPane.txtAttP"), std::to_string(beast->attP));
        EXPECT_EQ(driver->text("mcAvatarPane.txtHP"), std::to_string(beast->hp));
        EXPECT_EQ(driver->text("mcAvatarPane.txtCrit"), std::to_string(beast->crit));
        EXPECT_EQ(driver->text("mcAvatarPane.txtIsBattle"), looks[i].inBattle);
        EXPECT_EQ(driver->text("mcAvatarPane.txtExp"), pane.expLineOf(*beast).text);
        EXPECT_EQ(driver->text("mcAvatarPane.txtExp").rfind("LV:" + std::to_string(beast->level) + "    ", 0),
                  0u);
        EXPECT_EQ(window.bnActionState->label().value_or(""), looks[i].action);
        EXPECT_EQ(window.bnJoinBattle->label().value_or(""), looks[i].join);
        EXPECT_TRUE(window.bnRelease->visible());
        EXPECT_EQ(window.mcSkill->unit(), beast) << "the skill panel shows the beast";
        shot(std::string("beast-") + std::to_string(looks[i].cunitId));
    }

    // A skill of the fire fox rises in the beast window's own panel, and its answer comes back to
    // the panel through the beast window.
    ASSERT_NO_FATAL_FAILURE(chooseEntry(2));
    ASSERT_TRUE(window.mcSkill->selectedSlot());
    rt::Ref<game::SkillVO> skill = window.mcSkill->selectedSlot()->skill();
    ASSERT_TRUE(skill);
    const int skillLevel = skill->level;
    driver->tap("mcSkill.bnUpgrade");
    driver->frames(ANSWER_FRAMES);
    EXPECT_EQ(practice::RoleStore(driver->server()->store()).skill(skill->id)->level, skillLevel + 1);
    ASSERT_TRUE(window.mcSkill->selectedSlot()->skill());
    EXPECT_EQ(window.mcSkill->selectedSlot()->skill()->level, skillLevel + 1)
        << "the panel shows the new level";
    expectBeastsAgree("a beast's skill upgraded");
    shot("beast-skill-upgraded");

    // Hatching one of the two fire eggs: the new beast last and chosen, one egg fewer.
    ASSERT_NO_FATAL_FAILURE(chooseEntry(0));
    const std::size_t beastsBefore = serverBeasts().size();
    ASSERT_NO_FATAL_FAILURE(hatchTheChosenEgg("beast-hatch"));
    EXPECT_EQ(serverBeasts().size(), beastsBefore + 1);
    shown = entries();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0]->txtQty->text(), "×1");
    EXPECT_EQ(window.listBeast->selectedIndex(), 5);
    EXPECT_EQ(window.listBeast->verticalPosition(),
              6 * game::BeastPaneWindow::LIST_ROW_SPACE - game::BeastPaneWindow::LIST_PAGE_HEIGHT)
        << "the list shows its end, where the new beast stands";
    ASSERT_TRUE(window.getCurrentBeast());
    EXPECT_EQ(window.getCurrentBeast()->id, serverBeasts().back().id);
    EXPECT_EQ(window.getCurrentBeast()->level, 1);
    expectBeastsAgree("hatched");
    shot("beast-hatched");

    // The fire fox out of battle and back in: the button, the text and the mark follow.
    const int fox = entryOfBeast(static_cast<int>(serverBeasts().front().id));
    ASSERT_NO_FATAL_FAILURE(chooseEntry(fox));
    for (bool inBattle : {false, true}) {
        SCOPED_TRACE(inBattle ? "back in" : "out");
        pressJoin();
        EXPECT_EQ(serverBeasts().front().inBattle, inBattle);
        EXPECT_EQ(window.bnJoinBattle->label().value_or(""), inBattle ? "休息" : "出战");
        EXPECT_EQ(driver->text("mcAvatarPane.txtIsBattle"), inBattle ? "出战中" : "");
        EXPECT_EQ(entries()[static_cast<std::size_t>(fox)]->mcIsBattle->visible(), inBattle);
        expectBeastsAgree("fielded");
    }

    // Releasing the faerie dragon (level 18, quality 4): the question with its name, the gifts,
    // the beast gone on the server and the stones in the bag everywhere.
    const int dragonId = static_cast<int>(serverBeasts()[2].id);
    ASSERT_NO_FATAL_FAILURE(chooseEntry(entryOfBeast(dragonId)));
    const int stonesBefore = serverHoldings().bag[BEAST_STONE];
    ASSERT_NO_FATAL_FAILURE(releaseTheChosenBeast("beast-release"));
    EXPECT_EQ(entryOfBeast(dragonId), -1);
    for (const practice::BeastRow& row : serverBeasts())
        EXPECT_NE(row.id, dragonId);
    EXPECT_EQ(serverHoldings().bag[BEAST_STONE], stonesBefore + 1 + 2)
        << "its reward and a stone per ten levels";
    EXPECT_EQ(window.listBeast->selectedIndex(), 0) << "the first entry is chosen";
    expectBeastsAgree("released");
    shot("beast-released");

    ASSERT_NO_FATAL_FAILURE(closeBeasts());
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    expectBeastsAgree("opened again");
}

TEST_F(BeastJourney, WithoutEggsReleasingEveryBeastLeavesNothingToFeed) {
    ASSERT_NO_FATAL_FAILURE(enterTheHubAfter(withoutEggs));
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    game::BeastPaneWindow& window = beastWindow();
    ASSERT_EQ(entries().size(), 3u);
    while (!serverBeasts().empty()) {
        SCOPED_TRACE(serverBeasts().size());
        ASSERT_NO_FATAL_FAILURE(chooseEntry(0));
        ASSERT_NO_FATAL_FAILURE(
            releaseTheChosenBeast(serverBeasts().size() == 1 ? "beast-release-last" : ""));
        expectBeastsAgree("released");
    }
    EXPECT_EQ(window.listBeast->numItems(), 0);
    EXPECT_FALSE(window.getCurrentBeast()) << "a released beast cannot be fed";
    EXPECT_EQ(driver->text("mcAvatarPane.txtName"), "");
    EXPECT_EQ(driver->text("mcAvatarPane.txtExp"), "");
    shot("beast-empty");

    // No button is left to act on nothing, and the list says that it is empty.
    EXPECT_FALSE(window.bnActionState->visible());
    EXPECT_FALSE(window.bnJoinBattle->visible());
    EXPECT_FALSE(window.bnRelease->visible());
    EXPECT_TRUE(window.mcNoBeast->visible());
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
}

TEST_F(BeastJourney, TheWindowFitsTheScreensTheGameIsPlayedOn) {
    struct Screen {
        int width, height;
        const char* name;
    };
    for (const Screen& screen : {Screen{1024, 768, "1024"}, Screen{2340, 1080, "2340"}}) {
        SCOPED_TRACE(screen.name);
        screenHeight = screen.height;
        ASSERT_NO_FATAL_FAILURE(enterTheHubAfter(
            [](practice::RoleStore& roles, const practice::Role& role) {
                roles.addBeast(practice::BeastRow{0, role.id, BEAST_FIRE_FOX, BEAST_LONG_NAME, 2, 30, false});
            },
            screen.width));
        ASSERT_NO_FATAL_FAILURE(openBeasts());
        shot(std::string("beast-window-") + screen.name);
        const int last = beastWindow().listBeast->numItems() - 1;
        ASSERT_NO_FATAL_FAILURE(chooseEntry(last));
        EXPECT_EQ(beastWindow().getCurrentBeast()->name, BEAST_LONG_NAME);
        shot(std::string("beast-long-name-") + screen.name);
        driver->tap("KUI_BeastWindowUI.bnRelease");
        driver->wait("KUI_BeastReleaseConfirmUI.bnYes");
        driver->frames(4);
        EXPECT_EQ(driver->text("KUI_BeastReleaseConfirmUI.txtContent"), BEAST_LONG_NAME);
        shot(std::string("beast-long-name-question-") + screen.name);
        driver->tap("KUI_BeastReleaseConfirmUI.bnNo");
        driver->frames(4);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
        ASSERT_NO_FATAL_FAILURE(chooseEntry(0));
        ASSERT_NO_FATAL_FAILURE(hatchTheChosenEgg(std::string("beast-hatch-") + screen.name));
        driver.reset();
    }
}

} // namespace
} // namespace journeys
