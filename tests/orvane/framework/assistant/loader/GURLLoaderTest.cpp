/*
 * Checks the addresses GURLLoader requests, its restart after silence, and what its caller hears
 * of progress, completion and errors. Site requests are answered by hand through the fixture's
 * transport, which numbers them from 1, and time passes only as frames are run, so time-outs of
 * many seconds can be tested. The version is static on GURLLoader, so the fixture sets it before a
 * test and resets it afterwards. Caller records the events, and the tests compare its record with
 * the requests sent.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/ProgressEvent.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane {
namespace {

// What a caller of a data load hears.
struct Caller : rt::Object {
    std::vector<std::size_t> progress;
    int completed = 0, failed = 0;
    std::string text;
    void onProgress(rt::ProgressEvent& e) { progress.push_back(e.bytesLoaded()); }
    void onComplete(rt::Event& e) {
        ++completed;
        // Reads the text while the event is being delivered. The cast is unchecked, so this
        // listener may only be put on a GURLLoader.
        text = static_cast<GURLLoader*>(e.target())->text();
    }
    void onError(rt::Event&) { ++failed; }
};

class GURLLoaderTest : public test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        GURLLoader::INIT("1.0.1");
        caller = rt::make<Caller>();
    }
    void tearDownContent() override {
        // A test may end without having made a loader.
        if (loader)
            loader->dispose();
        loader = nullptr;
        caller = nullptr;
        GURLLoader::INIT("");
    }
    void loadData(const std::string& url) {
        loader = rt::make<GURLLoader>();
        loader->LoadData(url, rt::listener(caller.get(), &Caller::onComplete),
                         rt::listener(caller.get(), &Caller::onProgress),
                         rt::listener(caller.get(), &Caller::onError));
    }
    /// Lets the clock run to the moment, in frames.
    void runTo(double ms) {
        // Stops at the first frame at or past the moment, so the clock can overshoot by part of a
        // frame. The tests keep a margin of 100 ms or more around a time-out for this reason.
        while (host_->millis() < ms)
            frames(1);
    }
    rt::Ref<GURLLoader> loader;
    rt::Ref<Caller> caller;
};

TEST_F(GURLLoaderTest, ADataAddressCarriesTheVersionAndTheTimeOfTheRequest) {
    // Read once for both addresses: no frame runs between the two loads, so both must carry the
    // same time.
    double now = host_->epochMillis();
    loadData(onSite("config/config.xml"));
    // Closed first, because loadData replaces the fixture's only reference to it.
    loader->close();
    loadData(onSite("db?subVer=2"));
    EXPECT_EQ(transport_->url(1), fmt::format("{}config/config.xml?version=1.0.1&getTim={}", site,
                                              static_cast<std::int64_t>(now)));
    EXPECT_EQ(transport_->url(2),
              fmt::format("{}db?subVer=2&version=1.0.1&getTim={}", site, static_cast<std::int64_t>(now)));
}

TEST_F(GURLLoaderTest, WithoutAVersionTheAddressStaysAsItIs) {
    GURLLoader::INIT("");
    loadData(onSite("config/config.xml"));
    // Without a version the time of the request is left out as well.
    EXPECT_EQ(transport_->url(1), onSite("config/config.xml"));
}

TEST_F(GURLLoaderTest, SilenceReloadsTheSameAddressAndCallersSeeOnlyGrowingCounts) {
    loadData(onSite("stage.bin"));
    transport_->progress(1, 0); // a first event of no bytes is never passed on
    transport_->progress(1, 50);
    frames(1);
    EXPECT_EQ(caller->progress, (std::vector<std::size_t>{50}));

    // Ten seconds after the last progress the load is tried again, with the very same address.
    double lastProgress = host_->millis();
    runTo(lastProgress + GBaseLoader::_P_TIME_OUT - 100);
    EXPECT_EQ(transport_->count(), 1u);
    runTo(lastProgress + GBaseLoader::_P_TIME_OUT + 100);
    ASSERT_EQ(transport_->count(), 2u);
    // The silent request is cancelled and a new one takes its place, so later answers go to
    // request 2.
    EXPECT_TRUE(transport_->exchange(1).cancelled);
    EXPECT_EQ(transport_->url(2), transport_->url(1));

    // The second attempt counts from zero again. 30 is below the 50 already reported and is held
    // back, 60 is passed on, and the 80 bytes of the answer give the last count.
    transport_->progress(2, 30);
    transport_->progress(2, 60);
    transport_->answer(2, std::string(80, 'x'));
    frames(1);
    EXPECT_EQ(caller->progress, (std::vector<std::size_t>{50, 60, 80}));
    EXPECT_EQ(caller->completed, 1);
    EXPECT_EQ(caller->failed, 0);
    // Counts restarts only: two requests were sent, and one of them was a reload.
    EXPECT_EQ(loader->reloads(), 1);

    // Done: no time-out follows.
    runTo(host_->millis() + GBaseLoader::_C_TIME_OUT * 2);
    EXPECT_EQ(transport_->count(), 2u);
}

TEST_F(GURLLoaderTest, ALoadWithNoEventAtAllIsRestartedAfterTwentySecondsWithoutEnd) {
    loadData(onSite("slow"));
    // Three time-outs pass, so the first request and three restarts make 4. The extra 500 ms
    // covers the frame steps.
    runTo(GBaseLoader::_C_TIME_OUT * 3 + 500);
    EXPECT_EQ(transport_->count(), 4u);
    EXPECT_EQ(caller->completed + caller->failed, 0);
}

TEST_F(GURLLoaderTest, AnErrorIsPassedOnOnceAndEndsTheLoad) {
    loadData("missing.xml");
    frames(2);
    EXPECT_EQ(caller->failed, 1);
    EXPECT_TRUE(loggedStart("===加载资源失败========="));
    // Runs well past the time-out to show that the error also ended the watch for silence;
    // otherwise a reload would follow.
    runTo(GBaseLoader::_C_TIME_OUT * 2);
    EXPECT_EQ(caller->failed, 1);
    EXPECT_EQ(loader->reloads(), 0);
}

TEST_F(GURLLoaderTest, ALocalFileLoadsAsTextWithItsQueryDropped) {
    writeFile("config/config.xml", rt::Bytes{'<', 'c', '/', '>'});
    // The fixture's version puts a query on the address, which must not become part of the file
    // name looked up.
    loadData("config/config.xml");
    frames(2);
    EXPECT_EQ(caller->completed, 1);
    EXPECT_EQ(caller->text, "<c/>");
}

TEST_F(GURLLoaderTest, TheDefaultFormatKeepsTheFormatSetBefore) {
    loader = rt::make<GURLLoader>();
    loader->setDataFormat(rt::DataLoader::Format::Binary);
    // No format is passed here, so the Binary set beforehand must survive. The second loader gets
    // Binary as the last argument of the call instead.
    loader->LoadData(onSite("db"));
    EXPECT_EQ(loader->dataFormat(), rt::DataLoader::Format::Binary);
    loader->close();
    auto other = rt::make<GURLLoader>();
    other->LoadData(onSite("db"), {}, {}, {}, {}, rt::DataLoader::Format::Binary);
    EXPECT_EQ(other->dataFormat(), rt::DataLoader::Format::Binary);
    other->dispose();
}

} // namespace
} // namespace orvane
