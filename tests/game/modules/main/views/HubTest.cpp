/*
 * Tests the main screen's drawer, button column, avatar bar and top bar against the real role
 * model, with small layouts built in memory. A test first enters with a role, then fetches a
 * component and gives it a skin, and then clicks, opens windows or changes the model and reads the
 * component's public parts. Slides and deferred checks need game time, so settle() or play() comes
 * between an action and what is expected of it.
 */
#include <gtest/gtest.h>

#include "game/common/commands/SwitchMainMenusCommand.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/modules/main/views/AvartarBarView.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "game/modules/main/views/MainMenus.h"
#include "game/modules/main/views/TopBarView.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenManager.h"
#include "tests/game/modules/main/RoleFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

// SetUp registers a maker of plain sprites under this name, and LinkedWindow asks for its body by
// the same name.
constexpr const char* WINDOW_BODY = "test.hub.WindowBody";

// A window that makes way for the drawer and the avatar bar, as the settings do.
struct LinkedWindow : GWindow {
    RT_CLASS(LinkedWindow, GWindow, "test.hub")

public:
    LinkedWindow() : GWindow(false, false, true, false, false, true) { registerUI(WINDOW_BODY); }
};

// The skin libraries of the beast cave and of hero training, which their buttons open.
constexpr const char* FEATURE_CONFIG = R"(<data version="v1">
  <dirs><ui value="assets/ui/"/></dirs>
  <files>
    <file id="ARENA_UI" type="ui" url="arena.pkg" description="竞技场" platform="*"/>
    <file id="HEROTRAINING_UI" type="ui" url="heroTraining.pkg" description="英雄试炼" platform="*"/>
    <file id="WUDISHOUXUE_UI" type="ui" url="wudishouxue.pkg" description="无底兽穴" platform="*"/>
  </files>
</data>)";

class HubTest : public test::RoleFixture {
protected:
    // The base SetUp runs before the rest because it provides the stage, the tables and the model
    // that the steps below build on.
    void SetUp() override {
        IOSWindow::MODAL_BMPD(); // kept for the whole run, so made before the count of live objects
        RoleFixture::SetUp();
        orvane::OrvaneFactory::setStage(&host().stage());
        // The width is what the drawer tests measure against: a shown drawer has its x at 1280.
        Platform::setWIDTH(1280);
        Platform::setHEIGHT(768);
        screen = rt::make<rt::Sprite>();
        host().stage().addChild(screen);
        // Added after the screen, so pop-ups are drawn above the components.
        popUps = rt::make<rt::Sprite>();
        host().stage().addChild(popUps);
        orvane::PopUpManager::INIT(popUps);
        orvane::AssetUtil::Instance().registerClass(WINDOW_BODY, [] { return rt::make<rt::Sprite>(); });
        loadLayouts();
        using test::fillTable;
        using test::record;
        using test::table;
        fillTable<CLanguageDBModel>(table({
            {"890674", record({{"id", 890674}, {"zh_cn", "提示"}})},
            {"890675", record({{"id", 890675}, {"zh_cn", "需要[$_var0$]级"}})},
        }));
        // maxExperience is a running total, so the need of one level is the difference to the row
        // before: level 2 takes 250 - 100 = 150. Level 30 is the role most tests enter with.
        fillTable<CRoleExperienceLevelRuleDBModel>(table({
            {"1", record({{"maxEnergy", MAX_ENERGY}, {"maxExperience", 100}})},
            {"2", record({{"maxEnergy", MAX_ENERGY}, {"maxExperience", 250}})},
            {"30", record({{"maxEnergy", MAX_ENERGY}, {"maxExperience", 9000}})},
        }));
    }
    // Windows, tweens and components go before the base teardown, which disposes the layout
    // manager. The platform sizes and the factory's stage are cleared after it, so everything is
    // still disposed with them in place.
    void tearDownService() override {
        GWindow::clearAll();
        // A slide may still be running when a test ends; it is stopped before the component it
        // moves is disposed.
        rt::TweenManager::shared().killAll();
        // The skins give their pictures back to the layout manager, which must still be there.
        orvane::MVCCharge::Instance().dispose();
        host().stage().removeChild(*screen);
        screen->dispose();
        screen = nullptr;
        RoleFixture::tearDownService();
        if (BGMnSE::exists())
            BGMnSE::Instance().dispose();
        orvane::BmpPlayer::Instance().dispose();
        orvane::GSoundManager::Instance().dispose();
        orvane::AssetUtil::Instance().setPreferredGettingSpriteFunction({});
        Platform::shutDown();
        orvane::OrvaneFactory::setStage(nullptr);
        // The package reference is dropped before the domain that packages load into is cleared.
        popUps = nullptr;
        skins = nullptr;
        rt::PackageDomain::clear();
    }
    // Builds the skins out of named children. The names are those of the components' parts, such
    // as bnArena or txtGold, so a part renamed in a component has to be renamed here.
    void loadLayouts() {
        using orvane::test::child;
        using orvane::test::spriteItem;
        auto label = [](const std::string& name) { return child<orvane::KUILabelChildVO>(name); };
        auto button = [](const std::string& name, int x) { return child(name, "T_Btn", x, 0); };
        // The drawer and the column use T_Btn for their buttons, so a change to that item reaches
        // all of them. The bar picture is 146 wide, the same as the full width of 133 + 13 in the
        // ExpBarView tests.
        skins =
            orvane::test::LayoutLibrary()
                .item("T_Btn", spriteItem("T_Btn", {child<orvane::KUIImageChildVO>("face", "Bmp_Btn")}))
                .item("T_Drawer", spriteItem("T_Drawer", {button("bnArena", -280), button("bnSetting", -200),
                                                          button("bnRight", -330), button("bnLeft", -330)}))
                .item("T_Column",
                      spriteItem("T_Column", {button("bnHeroTraining", 0), button("bnWudishouxue", 80),
                                              child<orvane::KUIImageChildVO>("imgNotice", "Bmp_Btn"),
                                              label("txtNotice")}))
                .item("T_AvatarBar",
                      spriteItem("T_AvatarBar", {child<orvane::KUIImageChildVO>("mcBar", "Bmp_Bar"),
                                                 label("txtName"), label("txtLevel"), label("txtExpValue")}))
                .item("T_TopBar",
                      spriteItem("T_TopBar", {label("txtGold"), label("txtCurrency"), label("txtEnergy")}))
                .picture("Bmp_Btn", 60, 40)
                .picture("Bmp_Bar", 146, 12)
                .load();
    }
    // Fetches the component as a singleton, so a test that wants a fresh one in a loop disposes
    // the old one at the end of each round.
    template <class Component>
    rt::Ref<Component> skinned(const std::string& layout) {
        rt::Ref<Component> component = orvane::MVCCharge::Instance().fetchSingleton<Component>();
        rt::Ref<orvane::KUISprite> skin = orvane::KUIManager::Instance().getSprite(layout);
        // The skin joins the screen, which is already on the stage, before the component receives
        // it, so setSkin works with a skin on the stage.
        screen->addChild(skin);
        component->setSkin(skin);
        return component;
    }
    // Dispatches straight to the button, so neither its position nor anything lying above it
    // matters.
    static void click(const rt::Ref<rt::DisplayObjectContainer>& button) {
        button->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // Sets the user with 20 diamonds and then the role, whose coins are 1000 unless the test
    // changed them; the top bar test relies on both numbers.
    void enterWith(rt::Ref<RoleVO> r) {
        model->setUserVO(user(20));
        model->setCurrentRoleVO(std::move(r));
    }
    /// A second and a little more of game time: a deferred check and a 0.3 s slide.
    void settle() { frames(30); }

    rt::Ref<rt::Sprite> screen;
    rt::Ref<rt::Sprite> popUps;
    rt::Ref<rt::Package> skins;
};

TEST_F(HubTest, TheDrawerMakesWayForALinkedWindowAndComesBackWhenTheLastCloses) {
    enterWith(role(30, 10));
    auto column = skinned<MainLeftBtnContainer>("T_Column");
    auto drawer = skinned<MainMenus>("T_Drawer");
    settle();
    // The drawer's x is its right edge, since its buttons are laid out at negative x: at 1280,
    // bnSetting stands at 1080. Hiding adds BG_WIDTH and so moves the drawer past the edge of the
    // screen.
    EXPECT_EQ(drawer->x(), 1280);
    EXPECT_FALSE(drawer->bnLeft->visible());

    // Neither the drawer nor the column is told about the window directly; both find out on their
    // own, which is why settle() follows show and hide.
    auto first = orvane::MVCCharge::Instance().fetchView<LinkedWindow>();
    first->show(false);
    settle();
    EXPECT_EQ(drawer->nPos(), MainMenus::HIDDEN);
    EXPECT_EQ(drawer->x(), 1280 + MainMenus::BG_WIDTH);
    EXPECT_TRUE(drawer->bnLeft->visible());
    EXPECT_FALSE(drawer->bnRight->visible());
    EXPECT_FALSE(column->visible());

    first->hide();
    settle();
    EXPECT_EQ(drawer->nPos(), MainMenus::SHOWN);
    EXPECT_TRUE(column->visible());
}

// Hiding by hand and hiding for a window end in the same position but differ for the column: only
// the second takes the column away. The closing window still brings the drawer back, though the
// player had pushed it out.
TEST_F(HubTest, ADrawerPushedOutByHandStaysOutUntilARecheckFindsNoWindow) {
    enterWith(role(30, 10));
    auto column = skinned<MainLeftBtnContainer>("T_Column");
    auto drawer = skinned<MainMenus>("T_Drawer");
    settle();
    // The push is sent as MOUSE_DOWN, so click(), which sends CLICK, is not used here.
    drawer->bnRight->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
    settle();
    EXPECT_EQ(drawer->nPos(), MainMenus::HIDDEN);

    auto window = orvane::MVCCharge::Instance().fetchView<LinkedWindow>();
    window->show(false);
    settle();
    EXPECT_TRUE(column->visible()) << "the drawer was out already, so the column stays";
    window->hide();
    settle();
    EXPECT_EQ(drawer->nPos(), MainMenus::SHOWN);
}

TEST_F(HubTest, FeaturesBelowTheirLevelTellThePlayerWhichLevelTheyNeed) {
    struct Case {
        int level;
        const char* button;
        bool alerted;
    };
    // Each pair stands on the two sides of a limit: the arena opens at 10, hero training at 15 and
    // the beast cave at 20. The level equal to the limit already opens the feature, so a
    // comparison that left it out would fail here.
    for (Case c : {Case{9, "bnArena", true}, Case{10, "bnArena", false}, Case{14, "bnHeroTraining", true},
                   Case{15, "bnHeroTraining", false}, Case{19, "bnWudishouxue", true},
                   Case{20, "bnWudishouxue", false}}) {
        enterWith(role(c.level, 10));
        // The features that open name their skin libraries.
        orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>()->parse(FEATURE_CONFIG);
        auto drawer = skinned<MainMenus>("T_Drawer");
        auto column = skinned<MainLeftBtnContainer>("T_Column");
        // Empties the message boxes before the click, so the count below holds only what this
        // click caused.
        orvane::MsgBox::clear();
        std::string name = c.button;
        // The arena button belongs to the drawer and the other two to the column; a name not
        // compared here falls through to bnWudishouxue.
        click(name == "bnArena"          ? drawer->bnArena
              : name == "bnHeroTraining" ? column->bnHeroTraining
                                         : column->bnWudishouxue);
        EXPECT_EQ(orvane::MsgBox::numChildren(), c.alerted ? 1 : 0) << c.button << " at " << c.level;
        // Both are disposed so that the next round builds them again for its own level.
        drawer->dispose();
        column->dispose();
    }
}

// A news text loses its first letter on each tick until it is empty, and then the next one starts.
// The text "abc" therefore takes four ticks: "bc", "c", "", "abc".
TEST_F(HubTest, EachNewsTextTakesOneTickMoreThanItsLengthAndTheStripShowsFromTheSecondTick) {
    enterWith(role(30, 10));
    auto column = skinned<MainLeftBtnContainer>("T_Column");
    EXPECT_FALSE(column->txtNotice->visible()) << "no news: the strip is hidden";
    model->sysNews().push_back("abc");
    column->sysNewsStart();
    EXPECT_FALSE(column->txtNotice->visible());
    // Read before any time passes: sysNewsStart has already made the first step, so the list
    // begins with "bc" and not with "abc".
    std::vector<std::string> shown{column->txtNotice->text()};
    for (int tick = 0; tick < 4; ++tick) {
        play(MainLeftBtnContainer::TICK_MS);
        shown.push_back(column->txtNotice->text());
    }
    EXPECT_TRUE(column->txtNotice->visible());
    // The fourth entry is "abc" again because nothing else was queued, so the current text starts
    // over.
    EXPECT_EQ(shown, (std::vector<std::string>{"bc", "c", "", "abc", "bc"}));
    EXPECT_EQ(column->currentNews(), "abc");
    EXPECT_TRUE(model->sysNews().empty()) << "the text on show is out of the queue";
}

TEST_F(HubTest, TheAvatarBarShowsExperienceTowardTheNextLevelAndMaxAtTheLast) {
    struct Case {
        int level;
        int maxLevel;
        int exp;
        std::string text;
        int percent;
    };
    // Experience counts from the start of the level, not from the beginning of the game. At level
    // 2 the need is 250 - 100 = 150, so 75 is 50 percent. At the role's maxLevel the exp of 10 is
    // ignored, and the bar is full.
    for (const Case& c :
         {Case{1, 30, 30, "30 / 100", 30}, Case{2, 30, 75, "75 / 150", 50}, Case{30, 30, 10, "MAX", 100}}) {
        auto r = role(c.level, 10);
        // Set before the role enters the model, so the push of the role carries them.
        r->maxLevel = c.maxLevel;
        r->exp = c.exp;
        r->name = "<b>阿木</b>";
        enterWith(r);
        auto bar = skinned<AvartarBarView>("T_AvatarBar");
        EXPECT_EQ(bar->txtExpValue->text(), c.text) << c.level;
        EXPECT_EQ(bar->expBar()->percent(), c.percent) << c.level;
        EXPECT_EQ(bar->txtName->text(), "<b>阿木</b>") << "a name is text, never markup";
        EXPECT_EQ(bar->txtLevel->text(), std::to_string(c.level));
        bar->dispose();
    }
}

TEST_F(HubTest, TheTopBarFollowsTheRoleModelWithTheEnergyCapOfTheLevel) {
    enterWith(role(30, 10));
    // The bar is fetched after the model was filled, so the first checks cover values that were
    // already there, and the later ones cover changes pushed to a bar in use.
    auto top = skinned<TopBarView>("T_TopBar");
    EXPECT_EQ(top->txtGold->text(), "1000");
    EXPECT_EQ(top->txtCurrency->text(), "20");
    EXPECT_EQ(top->txtEnergy->text(), "10 / " + std::to_string(MAX_ENERGY));
    model->setCoins(1500);
    model->setDiamond(5);
    EXPECT_EQ(top->txtGold->text(), "1500");
    EXPECT_EQ(top->txtCurrency->text(), "5");
}

TEST_F(HubTest, LeavingTheGameAnnouncesTheResetAndForgetsTheShownWindows) {
    int resets = 0;
    orvane::OrvaneFactory::GBC().addEventListener(ResetGameEvent::RESET,
                                                  rt::Listener::fn([&resets](rt::Event&) { ++resets; }));
    orvane::MVCCharge::Instance().fetchView<LinkedWindow>()->show(false);
    settle();
    // Stops the test if the window was never listed, since an empty list after the command would
    // then prove nothing.
    ASSERT_EQ(GWindow::shownWindows().size(), 1U);
    orvane::MVCCharge::Instance().sendCommand<ExitGameCommand>();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(GWindow::shownWindows().empty());
    // The listener refers to the local counter, and the dispatcher outlives this test body, so the
    // listener is removed before the counter goes.
    orvane::OrvaneFactory::GBC().removeAllEventListeners();
}

} // namespace
} // namespace game
