// Requests of the game over real HTTP to the practice server, after the start-up road: one goes
// and comes back; with the server stopped the network alert shows, and closing it once the server
// is back sends the request again and completes it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "game/modules/assets/vo/LoadingType.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/journeys/support/JourneyFixture.h"
#include "tools/server/HttpFront.h"
#include "tools/server/PracticeServer.h"

namespace journeys {
namespace {

/// How long a real exchange on the loopback interface may take, with room for a loaded machine.
constexpr auto NETWORK_EXCHANGE_LIMIT = std::chrono::seconds(60);

struct Answers : rt::Object {
    void onAnswer(const rt::Ref<game::HTTPResponseVO>& answer) { states.push_back(answer->state); }
    std::vector<int> states;
};

class NetworkJourney : public JourneyFixture {
protected:
    void SetUp() override {
        JourneyFixture::SetUp();
        practice::PracticeServer::Options options;
        options.content = builtContent();
        server = std::make_unique<practice::PracticeServer>(options);
        front = std::make_unique<practice::HttpFront>(*server);
        startOn(builtContent(), front->url());
        ASSERT_TRUE(runTheRoad());
        answers = rt::make<Answers>();
    }
    void TearDown() override {
        answers = nullptr;
        JourneyFixture::TearDown();
        front.reset();
        server.reset();
    }

    void signIn() {
        auto vo = rt::make<game::RegUserVO>();
        vo->userName = "wanderer";
        vo->passWords = "a-long-secret";
        game::HTTPSevice::Instance().send(game::HTTPCommands::requestLogin, rt::Value(vo),
                                          game::HTTPSevice::CallBack::of(answers.get(), &Answers::onAnswer),
                                          game::LoadingType::WAITTING);
    }
    /// Runs frames, with real time between them for the network, until the condition holds.
    template <class Condition>
    bool framesUntil(Condition condition) {
        auto until = std::chrono::steady_clock::now() + NETWORK_EXCHANGE_LIMIT;
        while (!condition() && std::chrono::steady_clock::now() < until) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    bool answered() const { return !answers->states.empty(); }

    std::unique_ptr<practice::PracticeServer> server;
    std::unique_ptr<practice::HttpFront> front;
    rt::Ref<Answers> answers;
};

TEST_F(NetworkJourney, ARequestGoesOverHttpToTheServerAndItsAnswerComesBack) {
    signIn();
    ASSERT_TRUE(framesUntil([&] { return answered(); }));
    EXPECT_EQ(answers->states, std::vector<int>{0});
    ASSERT_FALSE(driver->requests().empty());
    EXPECT_EQ(driver->requests().back().url, front->url());
    EXPECT_EQ(driver->requests().back().method, "game.service.responders.UserLoginResponder.request");
    EXPECT_EQ(game::HTTPSevice::Instance().waitingCount(), 0);
}

TEST_F(NetworkJourney, WithTheServerStoppedTheAlertShowsAndClosingItLaterCompletesTheRequest) {
    int port = front->port();
    front->stop();
    signIn();
    ASSERT_TRUE(framesUntil([] { return orvane::MsgBox::numChildren() > 0; }));
    driver->frames(3);
    shot("network-alert");
    EXPECT_FALSE(answered());
    EXPECT_EQ(game::HTTPSevice::Instance().requestsForRetry(), 1u);

    front = std::make_unique<practice::HttpFront>(*server, practice::HttpFront::loopback, port);
    driver->run("tap bnOK");
    ASSERT_TRUE(framesUntil([&] { return answered(); }));
    EXPECT_EQ(answers->states, std::vector<int>{0});
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    EXPECT_EQ(game::HTTPSevice::Instance().waitingCount(), 0);
}

} // namespace
} // namespace journeys
