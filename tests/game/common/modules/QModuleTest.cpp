/*
 * Drives modules through OpenWindowCommand and checks what reaches their window, the loading panel
 * and the failure notice. Small QModule subclasses start up with a file id and record the
 * parameters their window was asked for. A test writes the library file or leaves it out, sends
 * the command, then runs a few frames so that the load can end. Results are read from the module
 * that ModuleLocator hands out and from the loading events collected in busEvents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/modules/QModule.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/events/LoadingEvent.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

// The ui directory goes in front of a file's url, so BAG_UI is loaded from assets/ui/bag.pkg.
// NO_SUCH_UI is not listed, which LostModule relies on.
constexpr const char* CONFIG = R"(<data version="v1">
  <dirs><ui value="assets/ui/"/></dirs>
  <files>
    <file id="BAG_UI" type="ui" url="bag.pkg" description="背包" platform="*"/>
    <file id="ROLE_UI" type="ui" url="role.pkg" description="角色" platform="*"/>
  </files>
</data>)";

// A module that shows what its primary window was asked for.
struct ShowingModule : QModule {
    RT_CLASS(ShowingModule, QModule, "game.test")

public:
    std::vector<std::string> shown;
    void showPrimaryWin(const rt::Value& param) override { shown.push_back(param.toString()); }

protected:
    void doStartUp() override {
        QModule::doStartUp();
        // Reading prevData() uses the parameter up, so it is passed straight on here, after the
        // base class has done its own start.
        showPrimaryWin(prevData());
    }
};
struct BagModule : ShowingModule {
    RT_CLASS(BagModule, ShowingModule, "game.test")

public:
    // The panel type sets this module apart from RoleModule: its load sends a show event first and
    // a hide event last, while RoleModule's sends just the hide.
    BagModule() { setLoadingPanelType(std::string(LoadingType::DEFAULT)); }
    void startUp(const std::string& = {}) override { QModule::startUp("BAG_UI"); }
};
struct RoleModule : ShowingModule {
    RT_CLASS(RoleModule, ShowingModule, "game.test")

public:
    void startUp(const std::string& = {}) override { QModule::startUp("ROLE_UI"); }
};
struct LostModule : ShowingModule {
    RT_CLASS(LostModule, ShowingModule, "game.test")

public:
    void startUp(const std::string& = {}) override { QModule::startUp("NO_SUCH_UI"); }
};
struct PlainModule : orvane::Module {
    RT_CLASS(PlainModule, orvane::Module, "game.test")
};

class QModuleTest : public test::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        orvane::MVCCharge::Instance().fetchSingleton<ConfigModel>()->parse(CONFIG);
    }
    void writeLibrary(const std::string& name) {
        // Puts a library of one 4 by 4 picture where the configuration's ui directory points.
        // Leaving this call out is how a test makes the load fail.
        writeFile("assets/ui/" + name, orvane::test::LayoutLibrary().picture("Bmp_Bag", 4, 4).write());
    }
    template <class M>
    void open(rt::Value param) {
        orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>(
            rt::Value(WindowVO::of<M>(std::move(param))));
    }
    template <class M>
    rt::Ref<M> module() {
        return orvane::ModuleLocator::Instance().fetchModule<M>();
    }
    std::vector<std::string> busTypes() const {
        std::vector<std::string> types;
        for (const BusEvent& e : busEvents)
            types.push_back(e.type);
        return types;
    }
};

TEST_F(QModuleTest, OpeningTwiceWhileTheLibraryLoadsShowsTheWindowOnceWithTheFirstParameter) {
    writeLibrary("bag.pkg");
    open<BagModule>("第一");
    // No frame has run since the first request, so the module is started but not loaded. This
    // parameter is dropped and does not replace the first.
    open<BagModule>("第二");
    EXPECT_TRUE(module<BagModule>()->isStarted());
    EXPECT_FALSE(module<BagModule>()->isLoaded());
    frames(3);
    EXPECT_EQ(module<BagModule>()->shown, (std::vector<std::string>{"第一"}));
    // Guards front() and back() below, which are undefined on an empty vector.
    ASSERT_FALSE(busEvents.empty());
    EXPECT_EQ(busEvents.front().type, orvane::LoadingEvent::SHOW_LOADING_PANE);
    EXPECT_EQ(busEvents.front().url, "assets/ui/bag.pkg");
    EXPECT_EQ(busEvents.back().type, orvane::LoadingEvent::HIDE_LOADING_PANE);

    // Loaded, it shows its window for every request.
    open<BagModule>("第三");
    EXPECT_EQ(module<BagModule>()->shown, (std::vector<std::string>{"第一", "第三"}));
}

TEST_F(QModuleTest, AModuleWithoutAPanelStillSendsTheHideAtTheEndOfItsLoad) {
    writeLibrary("role.pkg");
    open<RoleModule>(nullptr);
    frames(3);
    EXPECT_EQ(busTypes(), (std::vector<std::string>{orvane::LoadingEvent::HIDE_LOADING_PANE}));
    EXPECT_TRUE(module<RoleModule>()->isLoaded());
}

TEST_F(QModuleTest, ALibraryThatFailsTakesThePanelDownNamesTheFileAndMayBeTriedAgain) {
    // No library has been written, so the load fails and the module goes back to not started.
    open<BagModule>("背包");
    frames(3);
    EXPECT_FALSE(module<BagModule>()->isStarted());
    EXPECT_EQ(busEvents.back().type, orvane::LoadingEvent::HIDE_LOADING_PANE);
    ASSERT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::file(), "assets/ui/bag.pkg");
    EXPECT_FALSE(LoadFailureNotice::reason().empty());
    EXPECT_TRUE(module<BagModule>()->shown.empty());

    writeLibrary("bag.pkg");
    // No new command is sent here, so the parameter seen below can only come from the request that
    // failed.
    LoadFailureNotice::retry();
    frames(3);
    EXPECT_FALSE(LoadFailureNotice::isShown());
    // The parameter of the first request was kept for the window.
    EXPECT_EQ(module<BagModule>()->shown, (std::vector<std::string>{"背包"}));
}

TEST_F(QModuleTest, ThePreviousDataIsReadOnce) {
    auto bag = module<BagModule>();
    bag->setPrevData("参数");
    EXPECT_EQ(bag->prevData().toString(), "参数");
    EXPECT_TRUE(bag->prevData().isNull());
}

TEST_F(QModuleTest, MisuseIsToldToTheSender) {
    struct Case {
        std::function<void()> send;
        std::string message;
    };
    std::vector<Case> cases{
        {[] { orvane::MVCCharge::Instance().sendCommand<OpenWindowCommand>("BagModule"); },
         OpenWindowCommand::NOT_A_WINDOW_VO},
        {[this] { open<PlainModule>(nullptr); }, "没有找到与game.test.PlainModule匹配的QModule实例！"},
        {[this] { open<LostModule>(nullptr); }, "参数'NO_SUCH_UI'指定的文件不存在!"},
    };
    for (const Case& c : cases) {
        try {
            c.send();
            // Reached when send() throws nothing; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace game
