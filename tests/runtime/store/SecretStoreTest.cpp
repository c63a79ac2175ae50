/*
 * Checks that secret stores answer a load through a callback in a later turn of the host, and how
 * the keyring store behaves when no keyring can be reached. SecretAnswers collects the answers in
 * order, LogCapture the log lines, and ScopedBusAddress takes the session bus away for one round.
 * The memory store needs a single turn, while the keyring store is polled on the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/store/KeyringSecretStore.h"
#include "runtime/store/MemorySecretStore.h"
#include "tests/runtime/core/LeakCheckedTest.h"
#include "tests/runtime/load/ManualHost.h"

namespace rt {
namespace {

// Receives load answers in the order they arrive. An empty optional means that there was no
// secret.
struct SecretAnswers : Object {
    std::vector<std::optional<std::string>> got;
    void onLoad(std::optional<std::string> secret) { got.push_back(std::move(secret)); }
};

/// Keeps the log lines of a test.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this object, so it has to be taken out again before the object dies,
        // which the destructor does by restoring the old one.
        old_ = setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { setLogSink(old_); }
    std::vector<std::string> lines;

private:
    LogSink old_;
};

class SecretStoreTest : public test::LeakCheckedTest {};

// Each load answers with the state at the time of its call: nothing before the save, "pa55" after
// it although the erase comes before the turn, and nothing after the erase.
TEST_F(SecretStoreTest, TheMemoryStoreAnswersInALaterTurnWithWhatWasSavedThen) {
    test::ManualHost host;
    auto answers = make<SecretAnswers>();
    MemorySecretStore store(host.scheduler());
    auto onLoad = SecretStore::OnLoad::of(answers.get(), &SecretAnswers::onLoad);

    store.load("loginInfo", onLoad);
    store.save("loginInfo", "pa55");
    store.load("loginInfo", onLoad);
    EXPECT_TRUE(answers->got.empty()); // never inside the call
    store.erase("loginInfo");
    store.load("loginInfo", onLoad);
    host.turn();
    ASSERT_EQ(answers->got.size(), 3u);
    EXPECT_EQ(answers->got[0], std::nullopt);
    EXPECT_EQ(answers->got[1], "pa55");
    EXPECT_EQ(answers->got[2], std::nullopt);
}

/// Runs turns on the real clock until the answers are in or a few seconds pass.
void waitForAnswers(test::ManualHost& host, const SecretAnswers& answers, std::size_t count) {
    // Reaching the deadline is not reported here, so the caller has to check the number of answers
    // itself.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers.got.size() < count && std::chrono::steady_clock::now() < giveUp) {
        host.turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Sets or removes the session bus address for its lifetime. It changes the whole process's
// environment.
class ScopedBusAddress {
public:
    explicit ScopedBusAddress(const char* address) {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            old_ = old;
        if (address)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Without an address, D-Bus clients may look for a bus socket in the runtime folder, so
        // that variable has to go too.
        if (const char* dir = std::getenv("XDG_RUNTIME_DIR"))
            runtimeDir_ = dir;
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~ScopedBusAddress() {
        if (old_)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", old_->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // No else is needed: the constructor already removed the variable, which is right if it
        // was not set before.
        if (runtimeDir_)
            ::setenv("XDG_RUNTIME_DIR", runtimeDir_->c_str(), 1);
    }

private:
    std::optional<std::string> old_;
    std::optional<std::string> runtimeDir_;
};

TEST_F(SecretStoreTest, WithoutAKeyringSecretsAreForgottenWithOneLineThatNamesNoSecret) {
    // One run with no bus at all, one with a bus address that leads nowhere.
    for (const char* address : {static_cast<const char*>(nullptr), "unix:path=/nonexistent/bus"}) {
        // Comes before the store, so that the store finds the changed environment from its start.
        ScopedBusAddress bus(address);
        LogCapture logged;
        test::ManualHost host;
        auto answers = make<SecretAnswers>();
        auto onLoad = SecretStore::OnLoad::of(answers.get(), &SecretAnswers::onLoad);
        {
            // The inner block ends the store before the log is checked, so lines written while it
            // shuts down are counted too.
            KeyringSecretStore store(host.scheduler(), "tovalquist-test");
            auto started = std::chrono::steady_clock::now();
            store.save("loginInfo", "s3cret-word");
            store.load("loginInfo", onLoad);
            store.erase("loginInfo");
            store.load("loginInfo", onLoad);
            // The four calls must return without waiting for the bus, even if it cannot be
            // reached.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
            EXPECT_TRUE(answers->got.empty());
            // Two answers are due, one for each load; save and erase have no callback.
            waitForAnswers(host, *answers, 2);
            EXPECT_FALSE(store.available());
        }
        ASSERT_EQ(answers->got.size(), 2u) << (address ? address : "no bus");
        EXPECT_EQ(answers->got[0], std::nullopt);
        EXPECT_EQ(answers->got[1], std::nullopt);
        // Four operations fail, but the user is told once, not four times.
        ASSERT_EQ(logged.lines.size(), 1u);
        EXPECT_NE(logged.lines[0].find("not be remembered"), std::string::npos);
        EXPECT_EQ(logged.lines[0].find("s3cret"), std::string::npos);
    }
}

} // namespace
} // namespace rt
