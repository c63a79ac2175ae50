/*
 * Follows a module from its construction by the locator through the loading of its package to
 * start-up, failure, disposal and the messages it sends over the bus. The tests fetch a HubModule
 * from ModuleLocator, record its events in heard and step frames to let a queued load run. Without
 * a package startUp() finishes before it returns; with one it returns while the load is pending,
 * and the remaining events follow on later frames. GLoader and MVCCharge are shared between tests,
 * so tearDownContent() empties them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/Module.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/events/OrvaneEvent.h"
#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/load/PackageWriter.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane {
namespace {

struct HubModule : Module {
    RT_CLASS(HubModule, Module, "test.module")

public:
    bool permittedWhileBuilt = false;
    int startUps = 0;

protected:
    void created() override {
        // Read during the build, because the permission is gone once fetchModule() has returned;
        // the first test checks both moments.
        permittedWhileBuilt = ModuleLocator::Instance().checkPermission(classInfo());
        Module::created();
    }
    void doStartUp() override {
        Module::doStartUp();
        // Tells a module that has really come up from one that was merely told to start: with a
        // package, isStarted() is true as soon as startUp() returns, while this count rises after
        // the load.
        ++startUps;
    }
};

// Injecting a module by tag makes the registry build it without permission.
struct ModuleHolder : BaseModel {
    RT_CLASS(ModuleHolder, BaseModel, "test.module")

public:
    rt::Weak<HubModule> hub;
    static void declare(rt::Describer<ModuleHolder>& d) { inject(d, "hub", &ModuleHolder::hub); }
};

class ModuleTest : public test::ContentFixture {
protected:
    void SetUp() override {
        OrvaneFactory::GBC();
        ContentFixture::SetUp();
        GLoader::INIT(10, "");
    }
    void tearDownContent() override {
        // Loads that a test left waiting are dropped so that they do not run on into the next one.
        GLoader::ClearQueue();
        MVCCharge::Instance().dispose();
    }
    rt::Ref<HubModule> hub() { return ModuleLocator::Instance().fetchModule<HubModule>(); }
    /// Records the types of the module events that the module sends.
    void listen(HubModule& module) {
        // The five types share one list, so heard keeps their order across types, which the
        // loading tests compare.
        for (const char* type : {OrvaneEvent::MODUEL_ASSET_START_LOAD, OrvaneEvent::MODULE_ASSET_LOADING,
                                 OrvaneEvent::MODULE_ASSET_LOADED, OrvaneEvent::MODUEL_START_UP,
                                 OrvaneEvent::MODULE_ASSET_LOAD_FAILED})
            module.addEventListener(type,
                                    rt::Listener::fn([this](rt::Event& e) { heard.push_back(e.type()); }));
    }
    // The content is three arbitrary bytes; what the tests look for is the symbol name, which
    // PackageDomain knows once the package has loaded.
    void writePackage(const std::string& name) {
        rt::PackageWriter writer;
        writer.addBytes("KUI_HubUI", {1, 2, 3});
        writeFile(name, writer.write());
    }
    std::vector<std::string> heard;
};

TEST_F(ModuleTest, TheLocatorBuildsOneModuleUnderAPermissionForItsClassOnly) {
    auto first = hub();
    EXPECT_EQ(hub().get(), first.get());
    EXPECT_TRUE(first->permittedWhileBuilt);
    // If the permission stayed open after the build, a later rt::make<HubModule>() would no longer
    // be refused.
    EXPECT_FALSE(ModuleLocator::Instance().checkPermission(rt::classInfo<HubModule>()));
    EXPECT_TRUE(ModuleLocator::Instance().hasModule(rt::classInfo<HubModule>()));
}

TEST_F(ModuleTest, AModuleBuiltAnyOtherWayIsRefused) {
    const char* refusal = "模块不能被构造，请调用ModuleLocator.Instance.fetchModule方法!";
    try {
        rt::make<HubModule>();
        // Reached when nothing was thrown; without it the test would pass although the module had
        // been built.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), refusal);
    }
    // Fetching the holder injects its hub field, which constructs the module outside the locator,
    // so the refusal comes out of fetchModel().
    EXPECT_THROW(MVCCharge::Instance().fetchModel<ModuleHolder>(), Error);
}

TEST_F(ModuleTest, WithoutAPackageAModuleStartsBeforeStartUpReturns) {
    auto module = hub();
    listen(*module);
    module->startUp();
    EXPECT_TRUE(module->isStarted());
    EXPECT_TRUE(module->isLoaded());
    // With nothing to load, none of the four loading events is sent.
    EXPECT_EQ(heard, std::vector<std::string>{OrvaneEvent::MODUEL_START_UP});
    try {
        module->startUp();
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "不能调用startUp(),本模块已经启动!");
    }
}

TEST_F(ModuleTest, APackageLoadsBetweenFramesAndItsEventsComeInOrder) {
    writePackage("ui/hub.pkg");
    auto module = hub();
    listen(*module);
    module->startUp("ui/hub.pkg");
    EXPECT_TRUE(module->isStarted());
    EXPECT_FALSE(module->isLoaded());
    frames(3);
    EXPECT_TRUE(module->isLoaded());
    EXPECT_EQ(module->startUps, 1);
    // This has to be an ASSERT: for a shorter list the unsigned heard.size() - 2 below could wrap
    // and index far outside it.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), OrvaneEvent::MODUEL_ASSET_START_LOAD);
    EXPECT_EQ(heard[heard.size() - 2], OrvaneEvent::MODULE_ASSET_LOADED);
    EXPECT_EQ(heard.back(), OrvaneEvent::MODUEL_START_UP);
    // The number of progress events is left open. With five entries the loop checks indexes 1 and
    // 2, between the start event and the last two; with three it checks nothing.
    for (std::size_t i = 1; i + 2 < heard.size(); ++i)
        EXPECT_EQ(heard[i], OrvaneEvent::MODULE_ASSET_LOADING);
    EXPECT_TRUE(rt::PackageDomain::hasSymbol("KUI_HubUI"));
    EXPECT_EQ(GLoader::loadingCount(), 0u);
}

TEST_F(ModuleTest, AFailedLoadIsReportedAndTheModuleCanBeStartedAgain) {
    auto module = hub();
    listen(*module);
    module->startUp("ui/missing.pkg");
    frames(3);
    EXPECT_EQ(heard.back(), OrvaneEvent::MODULE_ASSET_LOAD_FAILED);
    EXPECT_TRUE(loggedStart("模块加载IOError:"));
    // The failure takes the started state back, and that lets the second startUp() below through
    // instead of throwing.
    EXPECT_FALSE(module->isStarted());
    EXPECT_FALSE(module->isLoaded());
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    // The file now appears under the path that failed, so the retry also shows that the earlier
    // failure is not remembered.
    writePackage("ui/missing.pkg");
    module->startUp("ui/missing.pkg");
    frames(3);
    EXPECT_TRUE(module->isLoaded());
    EXPECT_EQ(module->startUps, 1);
}

TEST_F(ModuleTest, APackageOutsideTheContentIsASecurityErrorAndTheModuleStaysStartable) {
    auto module = hub();
    // The call does not throw; the refusal is logged as a SecurityError, where a missing file
    // gives an IOError.
    module->startUp("../outside.pkg");
    frames(2);
    EXPECT_TRUE(loggedStart("模块加载SecurityError:"));
    EXPECT_FALSE(module->isStarted());
}

TEST_F(ModuleTest, ADisposedModuleIsForgottenAndTheNextFetchBuildsAFreshOne) {
    writePackage("ui/hub.pkg");
    // This reference outlives dispose(), so startUps can still be read and the fresh module cannot
    // reuse the old address.
    auto module = hub();
    module->startUp("ui/hub.pkg");
    // The load is still pending here. The three frames below would be enough to finish it, yet
    // doStartUp() must not run on the disposed module.
    module->dispose();
    EXPECT_FALSE(ModuleLocator::Instance().hasModule(rt::classInfo<HubModule>()));
    frames(3);
    EXPECT_EQ(module->startUps, 0);
    auto fresh = hub();
    EXPECT_NE(fresh.get(), module.get());
    EXPECT_FALSE(fresh->isStarted());
}

TEST_F(ModuleTest, TheBusCarriesTypeSenderAndDataToEveryListener) {
    auto module = hub();
    std::vector<std::string> got;
    auto hear = rt::Listener::fn([&](rt::Event& e) {
        auto& event = static_cast<GBCEvent&>(e);
        got.push_back(event.sender() + ":" + event.data().toString());
    });
    auto hearToo = rt::Listener::fn([&](rt::Event& e) { got.push_back(static_cast<GBCEvent&>(e).type()); });
    module->addGBCEvent("onHubOpened", hear);
    module->addGBCEvent("onHubOpened", hearToo);
    EXPECT_TRUE(module->hasGBCEvent("onHubOpened"));
    module->sendGBCEvent("onHubOpened", "HubModule", "城门");
    // Listeners run in the order they were added: the first contributes sender and data, the
    // second the type.
    EXPECT_EQ(got, (std::vector<std::string>{"HubModule:城门", "onHubOpened"}));
    // Both lambdas write to the local vector and the bus outlives this test, so they must come off
    // before it ends. The type counts as listened to until the second one is gone.
    module->removeGBCEvent("onHubOpened", hear);
    module->removeGBCEvent("onHubOpened", hearToo);
    EXPECT_FALSE(module->hasGBCEvent("onHubOpened"));
    // A clone has to carry the sender and the data along with the type.
    auto copy = rt::cast<GBCEvent>(rt::make<GBCEvent>("onX", "me", 3)->clone());
    EXPECT_EQ(copy->sender(), "me");
    EXPECT_EQ(copy->data().toInt(), 3);
}

} // namespace
} // namespace orvane
