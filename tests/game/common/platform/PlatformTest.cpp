/*
 * Checks Platform and its channel adapter against a played account service inside a headless host.
 * A test starts the host, lets initPlatform() choose an adapter, and then plays the channel by
 * calling the listeners that the fake has stored. The answers show up in the user data read from
 * Platform and in the login callback, which collects them in backs. Platform, the callback and the
 * window centre are static state, so TearDown puts them back between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/platform/Platform.h"
#include "game/common/platform/TrPlatform.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/SpriteWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/host/AccountService.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/input/KeyboardEvent.h"

namespace game {
namespace {

// The channel's service as a test plays it: it records what the game asked and answers when told.
class FakeAccountService : public rt::AccountService {
public:
    void initialise() override { calls.push_back("initialise"); }
    void setAccountListener(rt::AccountListener l) override {
        calls.push_back("listener");
        listener = std::move(l);
    }
    void signIn() override { calls.push_back("signIn"); }
    void signOut() override { calls.push_back("signOut"); }
    void exit(rt::ExitListener l) override {
        calls.push_back("exit");
        exitListener = std::move(l);
    }
    void reportRole(const std::string& json) override { calls.push_back("report " + json); }

    std::vector<std::string> calls;
    rt::AccountListener listener;
    rt::ExitListener exitListener;
};

rt::ChannelUser user(std::string name, std::string token) {
    // The fixed fields make the joined user id easy to trace: with the name li_bai it comes out as
    // u7_cu9_li_bai_ch3, and p1 does not appear in it.
    return rt::ChannelUser{"u7", std::move(name), std::move(token), "ch3", "cu9", "p1"};
}

class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Platform is shut down while the host still exists. The callback is cleared because it
        // holds a pointer to this fixture, which is gone after the test.
        Platform::shutDown();
        TrPlatform::setLoginBack({});
        host_.reset();
        orvane::SpriteWindow::STAGE_CENTER_X = 0;
        orvane::SpriteWindow::STAGE_CENTER_Y = 0;
    }
    /// A host with the channel's service, or without (nullptr), and with a system name.
    void startHost(bool withService, std::string system = "Linux 6.1") {
        rt::HeadlessHost::Options options;
        if (withService) {
            auto fake = std::make_unique<FakeAccountService>();
            // The host takes ownership of the fake, so the plain pointer is taken before the move
            // and is good only until host_ is reset.
            service = fake.get();
            options.accountService = std::move(fake);
        }
        options.systemName = std::move(system);
        host_ = std::make_unique<rt::HeadlessHost>(std::move(options));
        TrPlatform::setLoginBack([this](bool signedIn) { backs.push_back(signedIn); });
    }
    Platform& platform() { return Platform::Instance(); }
    // Needs an initPlatform() that succeeded: without a TrPlatform the cast gives null and the
    // dereference is undefined.
    TrPlatform& channel() { return *dynamic_cast<TrPlatform*>(platform().currentPlatform()); }
    /// Presses the back key; answers whether the game kept the host from leaving.
    bool backKeyPrevented() {
        // A full press, down and up. If the game did not hold the key, the stage has an exit
        // request by then; it is cleared so that the next call starts without one.
        host_->key(rt::Keyboard::BACK, true);
        host_->key(rt::Keyboard::BACK, false);
        bool left = host_->stage().exitRequested();
        host_->stage().clearExitRequest();
        return !left;
    }

    std::unique_ptr<rt::HeadlessHost> host_;
    FakeAccountService* service = nullptr;
    std::vector<bool> backs;
};

TEST_F(PlatformTest, SettingASideSetsItsHalfAndTheWindowsCentre) {
    struct Case {
        int width, height, widthHalf, heightHalf;
    };
    // Halves drop the fraction: 1365 / 2 gives 682 and 641 / 2 gives 320.
    for (Case c : {Case{1365, 768, 682, 384}, Case{1280, 720, 640, 360}, Case{1025, 641, 512, 320}}) {
        Platform::setWIDTH(c.width);
        Platform::setHEIGHT(c.height);
        EXPECT_EQ(Platform::WIDTH(), c.width);
        EXPECT_EQ(Platform::WIDTH_HALF(), c.widthHalf);
        EXPECT_EQ(Platform::HEIGHT_HALF(), c.heightHalf);
        EXPECT_EQ(orvane::SpriteWindow::STAGE_CENTER_X, static_cast<unsigned>(c.widthHalf));
        EXPECT_EQ(orvane::SpriteWindow::STAGE_CENTER_Y, static_cast<unsigned>(c.heightHalf));
    }
}

TEST_F(PlatformTest, IsOneInstanceThatNoOtherConstructionMakes) {
    EXPECT_EQ(&Platform::Instance(), &Platform::Instance());
    EXPECT_THROW(
        {
            try {
                // The inner try checks the message and throws on, so that EXPECT_THROW can still
                // check the type.
                Platform other;
            } catch (const orvane::Error& e) {
                EXPECT_STREQ(e.what(), Platform::SINGLETON_ERROR);
                throw;
            }
        },
        orvane::Error);
    EXPECT_EQ(platform().current(), Platform::DEV);
}

TEST_F(PlatformTest, WithoutAChannelAdapterTheAccountSignInStays) {
    struct Case {
        bool withService;
        const char* system;
    };
    // Either reason is enough to get no adapter: an iPhone system name although a service exists,
    // or no service at all.
    for (Case c : {Case{true, "iPhone OS 7.1"}, Case{false, "Linux 6.1"}}) {
        startHost(c.withService, c.system);
        EXPECT_FALSE(platform().initPlatform()) << c.system;
        EXPECT_EQ(platform().currentPlatform(), nullptr);
        EXPECT_EQ(platform().current(), Platform::DEV);
        // Nobody heard the back key, so the device's default (leaving) applies.
        EXPECT_FALSE(backKeyPrevented());
        Platform::shutDown();
        host_.reset();
    }
}

TEST_F(PlatformTest, TheChannelSignInFillsTheUserAndAFailureKeepsTheEarlierDetails) {
    startHost(true);
    ASSERT_TRUE(platform().initPlatform());
    EXPECT_EQ(platform().current(), TrPlatform::TYPE);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"initialise", "listener"}));

    platform().login();
    EXPECT_EQ(service->calls.back(), "signIn");
    service->listener.signedIn(user("li_bai", "tk1"));
    EXPECT_EQ(platform().platformUserId(), "u7_cu9_li_bai_ch3");
    EXPECT_EQ(platform().platformUserName(), "li_bai");
    EXPECT_EQ(platform().platformInfo(), "nickname:li_bai,token:tk1,channel:ch3");

    // A failure clears the id and the name but leaves platformInfo as the last successful sign-in
    // wrote it, token included. Whether a user is signed in can therefore be told from the id, not
    // from the info.
    service->listener.signInFailed("网络错误");
    EXPECT_EQ(platform().platformUserId(), std::nullopt);
    EXPECT_EQ(platform().platformUserName(), std::nullopt);
    EXPECT_EQ(platform().platformInfo(), "nickname:li_bai,token:tk1,channel:ch3");

    service->listener.signedIn(user("du", "tk2"));
    EXPECT_EQ(platform().platformInfo(), "nickname:du,token:tk2,channel:ch3");
    EXPECT_EQ(backs, (std::vector<bool>{true, false, true}));
}

TEST_F(PlatformTest, SigningOutClearsTheUserAndItsToken) {
    startHost(true);
    ASSERT_TRUE(platform().initPlatform());
    service->listener.signedIn(user("du", "tk2"));
    // The fake does not answer by itself, so signedOut() below plays the channel's reply. Unlike a
    // failed sign-in, signing out clears platformInfo too.
    channel().logout();
    EXPECT_EQ(service->calls.back(), "signOut");
    service->listener.signedOut();
    EXPECT_EQ(platform().platformUserId(), std::nullopt);
    EXPECT_EQ(platform().platformUserName(), std::nullopt);
    EXPECT_EQ(platform().platformInfo(), std::nullopt);
    EXPECT_EQ(backs, (std::vector<bool>{true, false}));
}

TEST_F(PlatformTest, TheBackKeyIsHeardOnceAndTheNewestAdapterAnswersIt) {
    startHost(true);
    ASSERT_TRUE(platform().initPlatform());
    // Holding a reference keeps the first adapter alive. Otherwise the second could be given the
    // same address and the comparison below would mean nothing.
    rt::Ref<IPlatform> first(platform().currentPlatform());
    ASSERT_TRUE(platform().initPlatform());
    EXPECT_NE(platform().currentPlatform(), first.get());

    EXPECT_TRUE(backKeyPrevented());
    // One exit request, from the newest adapter: the first one's listener is not the one kept.
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), "exit"), 1);

    // The channel has no exit of its own: the game goes on.
    service->exitListener.noChannelExit();
    EXPECT_FALSE(host_->stage().exitRequested());
    EXPECT_TRUE(backKeyPrevented());
    // Once the channel confirms, the stage is asked to leave; until then the back key is held.
    service->exitListener.confirmed();
    EXPECT_TRUE(host_->stage().exitRequested());
}

TEST_F(PlatformTest, TheRoleIsReportedToTheChannelAsJson) {
    startHost(true);
    rt::Value role = rt::Value::object();
    role.set("roleId", 1001).set("roleName", "李\"白\"").set("zoneId", 1).set("vip", 0).set("partyName", "");
    // Without an adapter the role goes nowhere; the same call reaches the service once
    // initPlatform() has succeeded.
    platform().onEnterGame(role);
    EXPECT_TRUE(std::find_if(service->calls.begin(), service->calls.end(), [](const std::string& c) {
                    return c.starts_with("report");
                }) == service->calls.end());

    ASSERT_TRUE(platform().initPlatform());
    platform().onEnterGame(role);
    // Keys keep the order in which they were set, quotes inside a text are escaped, and zero and
    // the empty text are written rather than skipped.
    EXPECT_EQ(service->calls.back(),
              R"(report {"roleId":1001,"roleName":"李\"白\"","zoneId":1,"vip":0,"partyName":""})");
}

} // namespace
} // namespace game
