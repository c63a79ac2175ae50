/*
 * Gives loader tests a ManualHost, a temporary folder, a fake site and an event log, and checks
 * afterwards that no Object outlived the test. Files written with writeFile() are found by
 * relative address, entries put in served_ by an address from onSite(). Nothing is delivered until
 * the test calls host_->turn().
 */
#pragma once
// A content folder of its own and a content site answered in-process, for the loader tests.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "runtime/load/ContentRoot.h"
#include "runtime/load/ErrorEvent.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/ProgressEvent.h"
#include "tests/runtime/load/ManualHost.h"

namespace rt::test {

/// Writes down the events it hears, in order.
struct EventLog : Object {
    std::vector<std::string> types;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    // Holds the text of the latest error only; a later one overwrites it.
    std::string lastError;
    void onEvent(Event& e) {
        types.push_back(e.type());
        if (auto* p = dynamic_cast<ProgressEvent*>(&e))
            progress.emplace_back(p->bytesLoaded(), p->bytesTotal());
        if (auto* error = dynamic_cast<ErrorEvent*>(&e))
            lastError = error->text();
    }
    void listenTo(EventDispatcher& source) {
        for (const char* type : {Event::OPEN, ProgressEvent::PROGRESS, Event::COMPLETE,
                                 IOErrorEvent::IO_ERROR, SecurityErrorEvent::SECURITY_ERROR})
            source.addEventListener(type, listener(this, &EventLog::onEvent));
    }
};

class LoadFixture : public ::testing::Test {
protected:
    static constexpr const char* site = "http://content.test:8080/game/";

    void SetUp() override {
        // Counted before the host and the log are made, since both bring Objects of their own that
        // must be gone again in TearDown.
        before_ = Object::liveCount();
        // Process id and test name keep test processes running side by side out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("load-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host_ = std::make_unique<ManualHost>();
        host_->local().setHandler([this](const HttpRequest& request) -> std::optional<HttpResponse> {
            // Recorded before the lookup, so requests that end in a 404 are listed too.
            requested_.push_back(request.url);
            // Cuts by length without comparing, which relies on requests starting with the site
            // address.
            std::string path = request.url.substr(std::string_view(site).size());
            path = path.substr(0, path.find('?'));
            auto found = served_.find(path);
            if (found == served_.end())
                return HttpResponse{.status = 404};
            return HttpResponse{.status = 200, .body = found->second};
        });
        ContentRoot::setCurrent(ContentRoot(folder_, site));
        log_ = make<EventLog>();
    }
    void TearDown() override {
        // The order matters: the domain, the log and the host hold Objects, so they let go first,
        // and the collection must run before the count is compared.
        ContentRoot::setCurrent(ContentRoot());
        PackageDomain::clear();
        log_ = nullptr;
        host_.reset();
        std::filesystem::remove_all(folder_);
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    void writeFile(const std::string& name, const Bytes& data) {
        std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the call returns. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    static Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }
    static std::string onSite(std::string_view path) { return fmt::format("{}{}", site, path); }

    std::size_t before_ = 0;
    std::filesystem::path folder_;
    std::unique_ptr<ManualHost> host_;
    std::map<std::string, Bytes> served_;
    std::vector<std::string> requested_;
    Ref<EventLog> log_;
};

} // namespace rt::test
