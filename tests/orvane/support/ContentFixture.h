/*
 * Gives content loading a scripted network, a temporary folder and a clean check for leaked
 * objects. Requests sent to ScriptedTransport are kept as exchanges; what a test passes to
 * progress and answer waits there until poll hands it to the callbacks, progress before the
 * answer. ContentFixture builds the host around that transport in SetUp, points the current
 * ContentRoot at the folder and the site, and takes it all down in TearDown before it compares the
 * count of live objects.
 */
#pragma once
// A headless host with a content folder of its own and a content site whose answers the test
// gives by hand: it sees each request, reports progress and answers when it likes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "runtime/core/Log.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/load/PackageDomain.h"
#include "tests/support/TestFolder.h"

namespace orvane::test {

class ScriptedTransport : public rt::Transport {
public:
    struct Exchange {
        rt::HttpRequest request;
        OnDone done;
        OnProgress progress;
        std::vector<rt::HttpProgress> pendingProgress;
        std::optional<rt::HttpResponse> answer;
        // Also set by poll when it delivers the answer, so true means that later polls skip this
        // exchange, not that cancel was called.
        bool cancelled = false;
    };

    Id send(rt::HttpRequest request, OnDone done, OnProgress progress) override {
        // Ids start at 1 and exchanges are never erased, so id 1 stays at index 0 for the life of
        // the transport.
        Id id = exchanges_.size() + 1;
        exchanges_.push_back(
            Exchange{std::move(request), std::move(done), std::move(progress), {}, {}, false});
        return id;
    }
    void cancel(Id id) override { at(id).cancelled = true; }
    void poll() override {
        for (Id id = 1; id <= exchanges_.size(); ++id) {
            Exchange& e = at(id);
            if (e.cancelled)
                continue;
            for (const auto& p : std::exchange(e.pendingProgress, {}))
                e.progress(p);
            if (e.answer) {
                e.cancelled = true;
                e.done(*e.answer);
            }
        }
    }
    bool busy() const override { return false; }

    std::size_t count() const { return exchanges_.size(); }
    const Exchange& exchange(Id id) const { return exchanges_.at(id - 1); }
    const std::string& url(Id id) const { return exchange(id).request.url; }
    void progress(Id id, std::size_t loaded) { at(id).pendingProgress.push_back({loaded, 0}); }
    // Only stores the body, with status 200; a second call before the next poll replaces the
    // first.
    void answer(Id id, std::string body) {
        at(id).answer = rt::HttpResponse{.status = 200, .body = rt::Bytes(body.begin(), body.end())};
    }

private:
    Exchange& at(Id id) { return exchanges_.at(id - 1); }
    std::vector<Exchange> exchanges_;
};

class ContentFixture : public ::testing::Test {
protected:
    static constexpr const char* site = "http://content.test/game/";

    void SetUp() override {
        // Taken before the host exists, so that whatever the host and the test make counts towards
        // the check in TearDown.
        before_ = rt::Object::liveCount();
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        folder_ = testsupport::ownTemporaryPath("orvane-content");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        auto transport = std::make_unique<ScriptedTransport>();
        // Ownership moves on with the options below; this pointer is for scripting only and must
        // not be used once host_ is reset.
        transport_ = transport.get();
        rt::HeadlessHost::Options options;
        options.transport = std::move(transport);
        host_ = std::make_unique<rt::HeadlessHost>(std::move(options));
        rt::ContentRoot::setCurrent(rt::ContentRoot(folder_, site));
    }
    void TearDown() override {
        tearDownContent();
        rt::ContentRoot::setCurrent(rt::ContentRoot());
        rt::PackageDomain::clear();
        host_.reset();
        std::filesystem::remove_all(folder_);
        // Runs after the content root, the package domain and the host have let go of what they
        // held, so the count below sees only what is still kept alive.
        rt::Object::collect();
        // The sink captures this fixture; left in place, it would write into a destroyed vector.
        rt::setLogSink(previousSink_);
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    /// What a test made that outlives its objects (queues, managers); runs before the host goes.
    virtual void tearDownContent() {}

    void writeFile(const std::string& name, const rt::Bytes& data) {
        std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    void frames(int count = 1) { host_->frames(count); }
    // The path comes without a leading slash, since site already ends with one.
    static std::string onSite(std::string_view path) { return fmt::format("{}{}", site, path); }
    bool loggedStart(std::string_view start) const {
        for (const auto& line : logged)
            if (line.starts_with(start))
                return true;
        return false;
    }

    std::vector<std::string> logged;
    std::unique_ptr<rt::HeadlessHost> host_;
    ScriptedTransport* transport_ = nullptr;
    std::filesystem::path folder_;

private:
    std::size_t before_ = 0;
    rt::LogSink previousSink_;
};

} // namespace orvane::test
