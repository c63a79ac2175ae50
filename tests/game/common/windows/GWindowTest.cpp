/*
 * Drives GWindow through stub windows that differ only in their constructor flags, and watches it
 * from three sides: the popUps layer it joins, the static counters of linked screen parts, and the
 * recheck events sent on the global dispatcher. Showing a window raises the counters its flags
 * name, and hiding lowers them again. Building takes frames, so the tests step time by hand
 * between showing a window and looking for it on its layer.
 */
#include <gtest/gtest.h>

#include "game/common/commands/SwitchMainMenusCommand.h"
#include "game/common/windows/GWindow.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

constexpr const char* BODY = "game.test.WindowBody";

// A body of 200 x 100 with a quit button in its top-left corner.
struct WindowBody : rt::Sprite {
    RT_CLASS(WindowBody, rt::Sprite, "game.test")

public:
    WindowBody() {
        graphics().beginFill(0x806040);
        graphics().drawRect(0, 0, 200, 100);
        auto quit = rt::make<rt::Sprite>();
        quit->setName("bnQuitWindow");
        quit->graphics().beginFill(0xFFFFFF);
        quit->graphics().drawRect(0, 0, 20, 20);
        addChild(quit);
    }
};

// The flags are fixed by each window class, as the game's windows fix them.
struct TestWindow : GWindow {
    RT_CLASS(TestWindow, GWindow, "game.test")

public:
    TestWindow(bool modal, bool exclusive, bool mainMenus, bool avatar)
        : GWindow(modal, exclusive, mainMenus, false, false, avatar) {
        // Naming the body class here is enough for the tests to show the window.
        // GWindowTest::SetUp has to register a factory under the same name first.
        registerUI(BODY);
    }
    // Counts the calls of onShow, which tells a window that really appeared from one that was only
    // asked to.
    int shows = 0;

protected:
    void onShow() override { ++shows; }
};
// The one stub that is modal and exclusive, so showing it hides the others. It links both the main
// menus and the avatar.
struct StubRoleWindow : TestWindow {
    RT_CLASS(StubRoleWindow, TestWindow, "game.test")

public:
    StubRoleWindow() : TestWindow(true, true, true, true) {}
};
struct StubBagWindow : TestWindow {
    RT_CLASS(StubBagWindow, TestWindow, "game.test")

public:
    StubBagWindow() : TestWindow(false, false, true, false) {}
};
struct StubMailWindow : TestWindow {
    RT_CLASS(StubMailWindow, TestWindow, "game.test")

public:
    StubMailWindow() : TestWindow(false, false, false, true) {}
};
struct StubTaskWindow : TestWindow {
    RT_CLASS(StubTaskWindow, TestWindow, "game.test")

public:
    StubTaskWindow() : TestWindow(false, false, true, true) {}
};

class GWindowTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The stubs refer to their body by name only, so the factory must be registered before a
        // window is shown.
        orvane::AssetUtil::Instance().registerClass(BODY, [] { return rt::make<WindowBody>(); });
        orvane::OrvaneFactory::GBC().addEventListener(SwitchMainMenusCommand::SWITCH_MAIN_MENUS,
                                                      rt::Listener::fn([this](rt::Event&) { ++rechecks; }));
    }
    void tearDownContent() override {
        // The recheck listener captures this fixture, so it must be gone from the global
        // dispatcher before the fixture is destroyed.
        orvane::OrvaneFactory::GBC().removeAllEventListeners();
        orvane::AssetUtil::Instance().unregisterClass(BODY);
        ScreenFixture::tearDownContent();
    }
    template <class W>
    rt::Ref<W> window() {
        return registry().fetchView<W>();
    }
    // The order is main menus, city, top bar, avatar. The test windows pass false for their fourth
    // and fifth flags, and the tests expect the two middle numbers to stay 0.
    static std::vector<int> counters() {
        return {GWindow::linkedMainMenusCounts(), GWindow::linkedCityCounts(), GWindow::linkedTopBarCounts(),
                GWindow::linkedAvatarCounts()};
    }
    int rechecks = 0;
};

TEST_F(GWindowTest, AWindowIsBuiltOverThreeFramesAndCentredOnTheScreenAtOnce) {
    auto role = window<StubRoleWindow>();
    role->show(true);
    EXPECT_EQ(role->parent(), nullptr);
    // Two frames are one short of the build, so the window is still off its layer. The third frame
    // adds it and runs onShow once.
    frames(2);
    EXPECT_EQ(role->parent(), nullptr);
    EXPECT_EQ(role->shows, 0);
    frames(1);
    EXPECT_EQ(role->parent(), popUps.get());
    EXPECT_EQ(role->shows, 1);
    rt::Rectangle bounds = role->body()->getBounds(nullptr);
    // Comparing centres instead of corners keeps the check independent of the body's size.
    EXPECT_EQ(bounds.x + bounds.width / 2, WIDTH / 2);
    EXPECT_EQ(bounds.y + bounds.height / 2, HEIGHT / 2);
    // The modal cover is drawn on the next frame, over the whole screen.
    frames(1);
    rt::Rectangle cover = role->getBounds(nullptr);
    EXPECT_EQ(cover, (rt::Rectangle{0, 0, WIDTH, HEIGHT}));
}

TEST_F(GWindowTest, AWindowHiddenWhileItBuildsNeverShows) {
    auto bag = window<StubBagWindow>();
    bag->show(true);
    frames(1);
    bag->hide();
    // The build runs on to its end after the hide, which is why the view counts as inited, yet the
    // finished window is neither added nor told that it was shown.
    frames(4);
    EXPECT_TRUE(bag->isViewInited());
    EXPECT_EQ(bag->parent(), nullptr);
    EXPECT_EQ(bag->shows, 0);
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GWindowTest, AnExclusiveWindowHidesEveryOtherAndEachAsksTheHubToRecheck) {
    auto bag = window<StubBagWindow>();
    auto mail = window<StubMailWindow>();
    auto task = window<StubTaskWindow>();
    for (auto w : std::vector<rt::Ref<GWindow>>{bag, mail, task})
        w->show(true);
    // Bag and task link the main menus, mail and task link the avatar, which gives 2 and 2. The
    // counters rise at the call of show, with no frame in between.
    EXPECT_EQ(counters(), (std::vector<int>{2, 0, 0, 2}));
    EXPECT_EQ(rechecks, 3);

    auto role = window<StubRoleWindow>();
    role->show(true);
    EXPECT_FALSE(bag->isShow());
    EXPECT_FALSE(mail->isShow());
    EXPECT_FALSE(task->isShow());
    // Three shows, three hides forced by the exclusive window and its own show make 7 rechecks.
    EXPECT_EQ(rechecks, 3 + 3 + 1);
    EXPECT_EQ(counters(), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(GWindow::shownWindows().size(), 1u);
}

TEST_F(GWindowTest, ShowingTwiceCountsOnceAndHidingOnceCountsItOff) {
    auto task = window<StubTaskWindow>();
    task->show(true);
    frames(4);
    task->show(true);
    EXPECT_EQ(counters(), (std::vector<int>{1, 0, 0, 1}));
    // onShow runs again for a window that already stands, although the counters stay at 1.
    EXPECT_EQ(task->shows, 2);
    task->hide();
    task->hide();
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0}));
    // Four calls ask for only three rechecks, so a repeated call does not have to cause one.
    EXPECT_EQ(rechecks, 3);
}

TEST_F(GWindowTest, HidingWithoutCheckingTheLinkLowersTheCountersSilently) {
    auto task = window<StubTaskWindow>();
    task->show(true);
    task->hideWithOutCheckingLink();
    EXPECT_FALSE(task->isShow());
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0}));
    // The single recheck comes from show. The counters still drop, so a caller of this method has
    // to see to the linked parts itself.
    EXPECT_EQ(rechecks, 1);
}

TEST_F(GWindowTest, TheQuitButtonAndAClickOutsideTheAreaHideTheWindow) {
    auto bag = window<StubBagWindow>();
    bag->autoHideClickOutArea = rt::Rectangle{0, 0, 200, 100};
    bag->show(true);
    frames(4);
    // Inside the body nothing happens; beside it the window hides.
    host_->tap(WIDTH / 2 + 50, HEIGHT / 2);
    EXPECT_TRUE(bag->isShow());
    // The area is measured from the body's corner. The tap lands at 150, 50 in the 200 x 100 body,
    // which is inside a width of 200 and outside a width of 100.
    bag->autoHideClickOutArea = rt::Rectangle{0, 0, 100, 100};
    host_->tap(WIDTH / 2 + 50, HEIGHT / 2);
    EXPECT_FALSE(bag->isShow());

    // Without an area a click beside the window cannot hide it, so the next hide must come from
    // the quit button.
    bag->autoHideClickOutArea.reset();
    bag->show(true);
    frames(1);
    // This point is 5, 5 in the body, within the 20 x 20 quit button.
    host_->tap(WIDTH / 2 - 95, HEIGHT / 2 - 45);
    EXPECT_FALSE(bag->isShow());
}

TEST_F(GWindowTest, TheBodyOfANamedLayoutIsBuiltByTheLayoutManager) {
    using orvane::test::child;
    skins = orvane::test::LayoutLibrary()
                .item("KUI_RoleUI",
                      orvane::test::spriteItem("KUI_RoleUI",
                                               {child<orvane::KUIImageChildVO>("bnQuitWindow", "Bmp_Back")}))
                .picture("Bmp_Back", 40, 30)
                .load();
    auto role = window<StubRoleWindow>();
    // The layout name takes the place of the class name given in the TestWindow constructor, so
    // the body comes out as a KUISprite. It exists right after show, before any frame.
    role->registerKUI("KUI_RoleUI");
    role->show(true);
    EXPECT_NE(dynamic_cast<orvane::KUISprite*>(role->body()), nullptr);
    frames(3);
    EXPECT_TRUE(role->isShow());
}

} // namespace
} // namespace game
