/*
 * Runs the preloading from the configuration to the start-up, with files written into the
 * fixture's content folder. The marked files load one after another, and each announces its
 * address and its share of the bar on the bus, where the fixture records it. A file that fails
 * holds the sequence at its place until the notice's retry is called. After the last file the
 * start-up command runs, and the tests take the existence of KUIManager as its sign.
 */
#include <gtest/gtest.h>

#include "game/common/commands/PreloadCommand.h"
#include "game/modules/assets/AssetModule.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "orvane/framework/ModuleLocator.h"
#include "runtime/load/PackageDomain.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

/// A configuration that marks the given file elements for preloading.
std::string configWith(const std::string& files) {
    // A file's address is the directory of its type followed by its url, so the ui file login.pkg
    // becomes assets/ui/login.pkg. The server entry supplies the host and port of the gateway
    // address that is checked after the start-up.
    return R"(<data version="v1"><servers><server name="首发一区" ip="127.0.0.1" port="18591"/></servers><dirs><ui value="assets/ui/"/><db value="gameres/config/"/></dirs><files>)" +
           files + "</files></data>";
}

std::string uiFile(const std::string& id, const std::string& ver = {}) {
    // The id doubles as the file name, so writeLibrary() must be given the same id. Without a
    // version the attribute is left out and the address ends in a bare subVer=, while version 7
    // gives subVer=7.
    return "<file id=\"" + id + "\" type=\"ui\" url=\"" + id + ".pkg\" description=\"" + id +
           "库\" preload=\"1\" platform=\"*\"" + (ver.empty() ? "" : " ver=\"" + ver + "\"") + "/>";
}

class PreloadRoadTest : public test::AssetsFixture {
protected:
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    rt::Ref<PreloadModel> preloader() { return registry().fetchSingleton<PreloadModel>(); }

    /// A skin library whose one picture is named after it.
    void writeLibrary(const std::string& id) {
        // The path is the one that uiFile() and the ui directory of configWith() add up to. The
        // symbol carries the id, so a test can ask the package domain whether this very library
        // was loaded.
        writeFile("assets/ui/" + id + ".pkg",
                  orvane::test::LayoutLibrary().picture("pic_" + id, 2, 2).write());
    }
    /// Reads the configuration and starts the preloading, as the configuration module does.
    void start(const std::string& files) {
        // The configuration has to be parsed first, because the command starts from the files it
        // marks.
        registry().fetchSingleton<ConfigModel>()->parse(configWith(files));
        registry().sendCommand<PreloadCommand>();
    }
    /// Frames until the road is done, at most the given number.
    void runRoad(int most = 60) {
        // Ends early on success only. A sequence held by a failure uses up all the frames, so
        // callers check allLoaded() themselves.
        for (int i = 0; i < most && !preloader()->allLoaded(); ++i)
            frames(1);
    }
    std::vector<std::string> shows() const {
        // Gives one entry per announcement, in the form address, space, start-end. Progress and
        // hide events are left out, and a file that is retried appears twice.
        std::vector<std::string> out;
        for (const BusEvent& event : busEvents)
            if (event.type == orvane::LoadingEvent::SHOW_LOADING_PANE)
                out.push_back(event.url + " " + std::to_string(event.start) + "-" +
                              std::to_string(event.end));
        return out;
    }
};

TEST_F(PreloadRoadTest, ThreeFilesLoadInOrderEachWithItsShareOfTheBar) {
    for (const char* id : {"uiLib", "login", "mainUI"})
        writeLibrary(id);
    // Three files divide 100 frames into 0-33, 33-66 and 66-100: the bounds are cut to whole
    // frames, each share begins where the one before ends, and the last takes the remainder.
    start(uiFile("uiLib") + uiFile("login") + uiFile("mainUI", "7"));
    EXPECT_EQ(shows(), (std::vector<std::string>{"assets/ui/uiLib.pkg?subVer= 0-33"}))
        << "one file at a time";
    // Stops when the third file is announced but not yet loaded, the last moment at which the
    // start-up must not have run.
    while (!preloader()->allLoaded() && shows().size() < 3)
        frames(1);
    EXPECT_FALSE(orvane::KUIManager::exists()) << "the start-up comes only after the last file";
    runRoad();

    EXPECT_TRUE(preloader()->allLoaded());
    EXPECT_TRUE(orvane::KUIManager::exists()) << "StartUpCommand has run";
    EXPECT_EQ(HTTPSevice::Instance().httpHost(), "http://127.0.0.1:18591/gateway.aspx");
    EXPECT_EQ(shows(), (std::vector<std::string>{"assets/ui/uiLib.pkg?subVer= 0-33",
                                                 "assets/ui/login.pkg?subVer= 33-66",
                                                 "assets/ui/mainUI.pkg?subVer=7 66-100"}));
    // The symbols prove that the packages were really loaded and not only announced.
    for (const char* symbol : {"pic_uiLib", "pic_login", "pic_mainUI"})
        EXPECT_TRUE(rt::PackageDomain::hasSymbol(symbol)) << symbol;
    EXPECT_EQ(busEvents.back().type, orvane::LoadingEvent::HIDE_LOADING_PANE);
    EXPECT_TRUE(registry().fetchSingleton<LoadingPanel>()->isShown())
        << "the preloading panel is down and the login's cover stands for its moment";
    EXPECT_FALSE(LoadFailureNotice::isShown());
}

TEST_F(PreloadRoadTest, OneFileHasTheWholeBarAndNoFileEndsAtOnceWithoutThePanel) {
    writeLibrary("uiLib");
    start(uiFile("uiLib"));
    runRoad();
    EXPECT_TRUE(preloader()->allLoaded());
    EXPECT_EQ(shows(), (std::vector<std::string>{"assets/ui/uiLib.pkg?subVer= 0-100"}));
    ASSERT_TRUE(registry().hasSingleton<RookieGuideModule>());
    EXPECT_TRUE(registry().fetchSingleton<RookieGuideModule>()->isStarted())
        << "the tutorial runs from the start";

    // Takes the first run back: the registry gives up its models, and KUIManager goes so that its
    // existence below can only come from the second start.
    registry().dispose();
    busEvents.clear();
    orvane::KUIManager::Instance().dispose();
    // Nothing is marked, so there is nothing to wait for and no frame is run before the checks.
    start("");
    EXPECT_TRUE(preloader()->allLoaded()) << "at once, in the send";
    EXPECT_TRUE(orvane::KUIManager::exists()) << "and the start-up with it";
    EXPECT_TRUE(busEvents.empty());
}

TEST_F(PreloadRoadTest, TheDataBaseIsUnpackedBeforeTheNextFileStarts) {
    writeLibrary("uiLib");
    writeLibrary("login");
    // A set of one table, CUnit, with a single row under the key 7, which is the row asked for
    // after the unpacking.
    rt::Value tableSet = test::table({{"CUnit", test::table({{"7", test::record({{"id", 7}})}})}});
    writeFile("gameres/config/total.bin", test::dataBaseFile(tableSet));
    start(uiFile("uiLib") +
          R"(<file id="Total" type="db" url="total.bin" description="数据" preload="1" platform="*"/>)" +
          uiFile("login"));

    // Halts on the frame that announces the third file. Running on to the end would not show
    // whether the tables came before or after that file began.
    while (shows().size() < 3 && !preloader()->allLoaded())
        frames(1);
    ASSERT_EQ(shows().size(), 3u);
    EXPECT_EQ(shows()[1], "gameres/config/total.bin?subVer= 33-66");
    EXPECT_TRUE(registry().hasSingleton<CUnitDBModel>()) << "the tables stand before the next file starts";
    EXPECT_TRUE(registry().fetchSingleton<CUnitDBModel>()->getCUnitVo(7));
    runRoad();
    EXPECT_TRUE(preloader()->allLoaded());
}

TEST_F(PreloadRoadTest, AMissingFileIsNamedAboveThePanelAndRetryingGoesOnFromThere) {
    writeLibrary("uiLib");
    // Only the first of the three files exists, so the sequence stops at login and mainUI is not
    // announced before the retry.
    start(uiFile("uiLib") + uiFile("login") + uiFile("mainUI"));
    runRoad();

    EXPECT_FALSE(preloader()->allLoaded());
    ASSERT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::file(), "assets/ui/login.pkg?subVer=");
    EXPECT_FALSE(LoadFailureNotice::reason().empty());
    EXPECT_TRUE(registry().fetchSingleton<LoadingPanel>()->isShown()) << "at that file's share";
    // The notice is the last child of the stage and is therefore drawn above the loading layer.
    EXPECT_EQ(host_->stage().getChildIndex(*LoadFailureNotice::panel()), host_->stage().numChildren() - 1);

    writeLibrary("login");
    writeLibrary("mainUI");
    // The retry takes up the file that failed: login is announced a second time with the same
    // share, while uiLib, already loaded, is not.
    LoadFailureNotice::retry();
    runRoad();
    EXPECT_TRUE(preloader()->allLoaded());
    EXPECT_EQ(shows(), (std::vector<std::string>{
                           "assets/ui/uiLib.pkg?subVer= 0-33", "assets/ui/login.pkg?subVer= 33-66",
                           "assets/ui/login.pkg?subVer= 33-66", "assets/ui/mainUI.pkg?subVer= 66-100"}));
}

TEST_F(PreloadRoadTest, ADamagedDataBaseIsNamedWithItsReasonAndRetryingLoadsItAgain) {
    // The file can be read but not unpacked, so the failure comes after the download, and the
    // reason of the unpacking must still reach the notice.
    writeFile("gameres/config/total.bin", rt::Bytes{'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'});
    start(R"(<file id="Total" type="db" url="total.bin" description="数据" preload="1" platform="*"/>)");
    runRoad();
    EXPECT_FALSE(preloader()->allLoaded());
    ASSERT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::file(), "gameres/config/total.bin?subVer=");
    EXPECT_NE(LoadFailureNotice::reason().find("not a zlib stream"), std::string::npos)
        << LoadFailureNotice::reason();

    rt::Value tableSet = test::table({{"CUnit", test::table({{"7", test::record({{"id", 7}})}})}});
    // Replaces the damaged file under the same name. The retry has to read it again, as the bytes
    // from the first download would fail once more.
    writeFile("gameres/config/total.bin", test::dataBaseFile(tableSet));
    LoadFailureNotice::retry();
    runRoad();
    EXPECT_TRUE(preloader()->allLoaded());
    EXPECT_TRUE(registry().fetchSingleton<CUnitDBModel>()->getCUnitVo(7));
}

TEST_F(PreloadRoadTest, AResetInTheMiddleLeavesTheOldRoadSilent) {
    writeLibrary("uiLib");
    start(uiFile("uiLib"));
    // No frame has run since the start, so the first file is still on its way. The frames below
    // give a late answer the chance to reach the bus.
    registry().dispose();
    busEvents.clear();
    frames(5);
    EXPECT_TRUE(busEvents.empty());
    // Asks with hasSingleton because preloader() would create the very model whose absence is
    // checked.
    EXPECT_FALSE(registry().hasSingleton<PreloadModel>());
}

} // namespace
} // namespace game
