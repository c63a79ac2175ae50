/*
 * Starts the built server as a child process on a store file of its own and checks it from
 * outside: its first line of output, an HTTP sign-in, its exit status and what the file holds
 * afterwards. RunningProgram spawns the child and reads the line that names its address; the tests
 * take the URL from that line and give it to signInAt, which posts through the curl transport.
 * Each test ends the program before it opens the same file through Store, so what it finds there
 * was really written by the other process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/Object.h"
#include "runtime/net/CurlTransport.h"
#include "tests/tools/server/ServerFixture.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"

extern char** environ;

namespace practice {
namespace {

using namespace std::chrono_literals;

/// The program running with a fresh store, its first line of output read.
class RunningProgram {
public:
    // Blocks until the child has printed a line or closed its output, so a test that has the
    // object can use the address at once.
    explicit RunningProgram(const std::filesystem::path& store) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // argv points into this string, so it has to live until posix_spawn returns.
        std::string storeText = store.string();
        std::vector<char*> argv{const_cast<char*>(TQ_PRACTICE_SERVER),
                                const_cast<char*>("--port"),
                                const_cast<char*>("0"),
                                const_cast<char*>("--store"),
                                storeText.data(),
                                nullptr};
        // posix_spawn gives its error as the return value and leaves errno alone, hence the test
        // against 0 below.
        int spawned = posix_spawn(&pid_, TQ_PRACTICE_SERVER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must let go of its write end: while it is open, fgets would wait forever on a
        // child that died without printing.
        close(pipeEnds[1]);
        if (spawned != 0)
            throw std::runtime_error("the program does not start");
        output_ = fdopen(pipeEnds[0], "r");
        // fgets keeps the newline, which the first test's pattern expects. If nothing comes,
        // firstLine_ stays empty and the pattern fails.
        char line[256] = {};
        if (std::fgets(line, sizeof line, output_))
            firstLine_ = line;
    }
    // Ends the child when an ASSERT left the test early; after end() pid_ is 0 and there is
    // nothing to kill.
    ~RunningProgram() {
        if (pid_ > 0)
            end(SIGKILL);
        std::fclose(output_);
    }

    const std::string& firstLine() const { return firstLine_; }
    /// Sends the signal and answers the exit status, or -1 when the program did not exit by itself.
    int end(int signal) {
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Marks the child as reaped. A later kill with the old number could hit a stranger.
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    std::FILE* output_ = nullptr;
    std::string firstLine_;
};

// Collects the responses, so that signInAt can see when its request is done.
struct Answers : rt::Object {
    std::vector<rt::HttpResponse> seen;
    void onDone(const rt::HttpResponse& r) { seen.push_back(r); }
};

class ProgramTest : public ServerFixture {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side off each other's
        // file.
        store_ = std::filesystem::temp_directory_path() /
                 ("practice-program-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(store_);
    }
    void TearDown() override {
        std::filesystem::remove(store_);
        rt::Object::collect();
    }

    /// Posts one sign-in to the gateway and answers the HTTP status.
    int signInAt(const std::string& url, std::string_view name = "mira") {
        rt::CurlTransport transport;
        rt::Ref<Answers> answers = rt::make<Answers>();
        rt::HttpRequest request = post(callBytes("UserLogin", envelope(regUser(name, "s3cret"))));
        // post() fills in a fixed address; the program chose its own port.
        request.url = url;
        transport.send(request, rt::Transport::OnDone::of(answers.get(), &Answers::onDone));
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (answers->seen.empty() && std::chrono::steady_clock::now() < deadline) {
            transport.poll();
            std::this_thread::sleep_for(1ms);
        }
        // 0 is no HTTP status, so a timeout fails the callers' comparison with 200.
        return answers->seen.empty() ? 0 : answers->seen[0].status;
    }

    std::filesystem::path store_;
};

TEST_F(ProgramTest, SaysWhereItListensServesAndEndsCleanlyOnEitherSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        // Without a new file the account from the SIGTERM round would satisfy the last check of
        // the SIGINT round.
        std::filesystem::remove(store_);
        RunningProgram program(store_);
        std::smatch found;
        ASSERT_TRUE(std::regex_match(
            program.firstLine(), found,
            std::regex(R"(practice-server listening on (http://127\.0\.0\.1:\d+/gateway\.aspx)\n)")))
            << program.firstLine();
        EXPECT_EQ(signInAt(found[1].str()), 200);
        EXPECT_EQ(program.end(signal), 0) << signal;
        EXPECT_TRUE(Store(store_).findAccount("mira")) << "the sign-in was kept";
    }
}

TEST_F(ProgramTest, WhatAnsweredCallsChangedSurvivesKillingTheProgram) {
    RunningProgram program(store_);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(program.firstLine(), found, std::regex(R"(http://\S+)")));
    ASSERT_EQ(signInAt(found[0].str(), "veteran"), 200);
    // SIGKILL cannot be caught, so no shutdown code runs and the store holds just what was written
    // before. Death by a signal is no exit, hence -1.
    EXPECT_EQ(program.end(SIGKILL), -1);

    Store kept(store_);
    std::optional<Account> veteran = kept.findAccount("veteran");
    ASSERT_TRUE(veteran);
    EXPECT_EQ(RoleStore(kept).rolesOf(veteran->id).size(), 1u);
    // Searches the raw bytes, not the tables, so the password signInAt sent would be found in
    // whatever column it stood.
    std::ifstream in(store_, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos) << "no file holds the password";
}

} // namespace
} // namespace practice
