/*
 * Checks how GLoader queues UI package loads, caps how many run at once, builds their addresses
 * and reports their ends. Loads of a site address stay open on the fixture's transport and serve
 * to fill slots, while packages written to the content folder complete once frames run. Queue,
 * count, cap and version are static on GLoader, so SetUp sets the cap to 2 and the version to
 * "1.0.1", and the teardown clears the queue before the next test. Calls records which callbacks
 * arrived, and its hook lets a test act from inside a completion.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/Loader.h"
#include "runtime/load/PackageWriter.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane {
namespace {

// Counts the callbacks it receives; the completion may do more.
struct Calls : rt::Object {
    int loaded = 0, loading = 0, ioError = 0, securityError = 0;
    std::function<void()> onLoaded;
    void hearLoaded(rt::Event&) {
        // The count goes up before the hook runs, so a completion that closes its own loader is
        // still counted.
        ++loaded;
        if (onLoaded)
            onLoaded();
    }
    void hearLoading(rt::Event&) { ++loading; }
    void hearIOError(rt::Event&) { ++ioError; }
    void hearSecurityError(rt::Event&) { ++securityError; }
};

class GLoaderTest : public test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        calls = rt::make<Calls>();
        GLoader::INIT(2, "1.0.1");
    }
    void tearDownContent() override {
        // Closes the loads a test left open, which would otherwise hold slots in the next test.
        GLoader::ClearQueue();
        calls = nullptr;
    }
    /// A loader of a site address, which stays open until the test answers it.
    rt::Ref<GLoader> held(const std::string& path, bool startNow = false) {
        auto loader = rt::make<GLoader>();
        // The four empty arguments are the callbacks; a held load is watched through its state and
        // the transport instead.
        EXPECT_TRUE(loader->LoadUI(onSite(path), {}, {}, {}, {}, startNow));
        return loader;
    }
    // Callbacks go in the order loaded, loading, IO error, security error. The four methods share
    // one signature, so a swap would still compile and count under the wrong name.
    bool loadUI(GLoader& loader, const std::string& url) {
        return loader.LoadUI(url, rt::listener(calls.get(), &Calls::hearLoaded),
                             rt::listener(calls.get(), &Calls::hearLoading),
                             rt::listener(calls.get(), &Calls::hearIOError),
                             rt::listener(calls.get(), &Calls::hearSecurityError));
    }
    void writePackage(const std::string& name) {
        rt::PackageWriter writer;
        // The tests ask the package domain for this same name, so the two must change together.
        writer.addBytes("KUI_Test", {1, 2, 3});
        writeFile(name, writer.write());
    }
    rt::Ref<Calls> calls;
};

TEST_F(GLoaderTest, LoadsBeyondTheCapWaitAndStartInQueueOrderAsSlotsFree) {
    auto a = held("a"), b = held("b"), c = held("c"), d = held("d");
    EXPECT_EQ(GLoader::loadingCount(), 2u);
    // The queue counts running loads as well as waiting ones: 2 running and 2 waiting make 4.
    EXPECT_EQ(GLoader::queueSize(), 4);
    EXPECT_FALSE(c->IsLoading());
    EXPECT_EQ(transport_->count(), 2u);

    b->close();
    EXPECT_TRUE(c->IsLoading());
    EXPECT_FALSE(d->IsLoading());
    // The transport numbers requests from 1. a and b were 1 and 2, so the slot freed by b makes c
    // request 3.
    EXPECT_EQ(transport_->url(3), onSite("c?version=1.0.1"));
    EXPECT_EQ(GLoader::loadingCount(), 2u);
    EXPECT_EQ(GLoader::queueSize(), 3);
}

TEST_F(GLoaderTest, StartNowPassesTheCapAndNothingWaitingStartsUntilTheCountFallsBelowIt) {
    auto a = held("a"), b = held("b"), waiting = held("w");
    auto urgent = held("u", true);
    EXPECT_TRUE(urgent->IsLoading());
    EXPECT_EQ(GLoader::loadingCount(), 3u);

    // The count drops from 3 to 2, which equals the cap, so no slot is free yet. Closing b brings
    // it to 1, and the waiting load takes it back to 2.
    a->close();
    EXPECT_FALSE(waiting->IsLoading());
    b->close();
    EXPECT_TRUE(waiting->IsLoading());
    EXPECT_EQ(GLoader::loadingCount(), 2u);
}

TEST_F(GLoaderTest, InitWithACapOfZeroKeepsTheCapBefore) {
    // The two arguments are taken separately: the zero cap is ignored while the new version is
    // kept.
    GLoader::INIT(0, "2");
    EXPECT_EQ(GLoader::maxCount(), 2u);
    EXPECT_EQ(GLoader::version(), "2");
}

TEST_F(GLoaderTest, APackageIsReachableByNameWhenItsCompletionArrives) {
    writePackage("assets/ui/skin");
    auto loader = rt::make<GLoader>();
    bool reachable = false;
    // Asks from inside the callback, because a check after the frames would also pass if the
    // symbols were registered too late.
    calls->onLoaded = [&] { reachable = rt::PackageDomain::hasSymbol("KUI_Test"); };
    ASSERT_TRUE(loadUI(*loader, "assets/ui/skin"));
    frames(2);
    EXPECT_EQ(calls->loaded, 1);
    EXPECT_TRUE(reachable);
    EXPECT_TRUE(loader->package());
    EXPECT_EQ(loader->loadedUrl(), "assets/ui/skin?version=1.0.1");
    EXPECT_EQ(GLoader::queueSize(), 0);
}

TEST_F(GLoaderTest, ALoaderClosedInsideItsCompletionGivesBackOneSlotInTotal) {
    writePackage("p1");
    auto other = held("other");
    auto loader = rt::make<GLoader>();
    // Both the completion and the close end the load, but only one may free the slot: the count
    // goes from 2 to 1, and a double release would show 0 although "other" still runs.
    calls->onLoaded = [&] { loader->close(); };
    ASSERT_TRUE(loadUI(*loader, "p1"));
    EXPECT_EQ(GLoader::loadingCount(), 2u);
    frames(2);
    EXPECT_EQ(calls->loaded, 1);
    EXPECT_EQ(GLoader::loadingCount(), 1u);
    EXPECT_TRUE(loader->content()); // closing keeps what was loaded
}

TEST_F(GLoaderTest, ACancelledWaitingLoaderStillLoadsButCallsNothing) {
    writePackage("p1");
    auto a = held("a"), b = held("b");
    auto loader = rt::make<GLoader>();
    ASSERT_TRUE(loadUI(*loader, "p1"));
    // Cancelling takes away the callbacks but not the place in the queue, so closing a still
    // starts this loader.
    EXPECT_TRUE(loader->Cancel());
    a->close();
    EXPECT_TRUE(loader->IsLoading());
    frames(2);
    EXPECT_EQ(calls->loaded, 0);
    EXPECT_TRUE(loader->content());
    EXPECT_FALSE(loader->Cancel()); // out of the queue once done
}

TEST_F(GLoaderTest, TheVersionJoinsTheAddressUnlessTheLoaderOrTheVersionSaysNo) {
    struct Case {
        std::string path;
        std::string version;
        bool userVersion;
        std::string expected;
    };
    // The version is joined with "?" when the path has no query and with "&" when it has one.
    const Case cases[] = {
        {"assets/ui/mcs/1", "1.0.1", true, "assets/ui/mcs/1?version=1.0.1"},
        {"pre/ui.pkg?subVer=3", "1.0.1", true, "pre/ui.pkg?subVer=3&version=1.0.1"},
        {"assets/ui/mcs/1", "1.0.1", false, "assets/ui/mcs/1"},
        {"assets/ui/mcs/1", "", true, "assets/ui/mcs/1"},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        GLoader::INIT(2, c.version);
        auto loader = rt::make<GLoader>();
        loader->setUserVersion(c.userVersion);
        ASSERT_TRUE(loader->LoadUI(onSite(c.path)));
        ASSERT_EQ(transport_->count(), ++sent);
        EXPECT_EQ(transport_->url(sent), onSite(c.expected)) << c.path;
        // Gives the slot back. There are four cases under a cap of 2, so loads left open would
        // make later ones wait and send no request.
        loader->close();
    }
}

TEST_F(GLoaderTest, AnAddressOutsideTheContentEndsInTheSecurityCallback) {
    auto loader = rt::make<GLoader>();
    // The call still returns true. The refusal comes as a callback a frame later, and the slot and
    // queue entry are given back with it.
    ASSERT_TRUE(loadUI(*loader, "../outside/skin"));
    frames(1);
    EXPECT_EQ(calls->securityError, 1);
    EXPECT_EQ(calls->loaded, 0);
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    EXPECT_EQ(GLoader::queueSize(), 0);
}

TEST_F(GLoaderTest, AMissingFileIsTracedAndReportedOnceWithoutRetry) {
    auto loader = rt::make<GLoader>();
    auto echo = rt::make<Calls>();
    // Listens on the loader itself beside the callback passed to LoadUI; both routes must hear the
    // error exactly once.
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(echo.get(), &Calls::hearIOError));
    ASSERT_TRUE(loadUI(*loader, "missing"));
    // More frames than the failure needs, so that a second attempt would show in the counts.
    frames(3);
    EXPECT_EQ(calls->ioError, 1);
    EXPECT_EQ(echo->ioError, 1);
    EXPECT_TRUE(loggedStart("GLoader   UI加载中的IO错误:"));
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(GLoaderTest, ALoaderServesOneRequestInItsLife) {
    auto loader = held("a");
    // A second request is refused in two ways: LoadUI returns false, a direct load throws. Neither
    // adds to the queue, which still holds the first request.
    EXPECT_FALSE(loader->LoadUI(onSite("b")));
    EXPECT_THROW(loader->load("b"), Error);
    EXPECT_EQ(GLoader::queueSize(), 1);
}

TEST_F(GLoaderTest, AnEmptyAddressQueuesNothingAndTellsTheErrorListeners) {
    auto loader = rt::make<GLoader>();
    // Attached before the call because the error is sent during LoadUI itself; no frame runs
    // before the count is checked.
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(calls.get(), &Calls::hearIOError));
    EXPECT_FALSE(loader->LoadUI(""));
    EXPECT_EQ(calls->ioError, 1);
    EXPECT_EQ(GLoader::queueSize(), 0);
}

TEST_F(GLoaderTest, APackageLoadedOutsideTheSharedSpaceStaysOutOfIt) {
    writePackage("p1");
    auto loader = rt::make<GLoader>();
    // Without shared symbols the package is still there on the loader, but the shared domain does
    // not know its names.
    loader->load("p1", GLoader::LoadContext{.sharesSymbols = false});
    frames(2);
    ASSERT_TRUE(loader->package());
    EXPECT_FALSE(rt::PackageDomain::hasSymbol("KUI_Test"));
}

TEST_F(GLoaderTest, ClearingTheQueueClosesEveryLoaderAndForgetsTheCount) {
    // With a cap of 2, a and b run and c waits, so the clearing meets both kinds of loader.
    auto a = held("a"), b = held("b"), c = held("c");
    GLoader::ClearQueue();
    EXPECT_EQ(GLoader::queueSize(), 0);
    EXPECT_EQ(GLoader::loadingCount(), 0u);
    EXPECT_FALSE(a->IsLoading());
    EXPECT_FALSE(c->IsLoading()); // started by a close, then closed in its turn
}

} // namespace
} // namespace orvane
