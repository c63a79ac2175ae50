// A bad network under what the game sends on its own while the player plays: the heartbeat, the
// city's other players, the count of unread mail and the tutorial's key points. The player waits on
// none of them, so none may stop the game, raise an alert of the network or lose what the session
// holds; the next one goes out and is answered once the server is back. The same faults as the
// steps the player waits on, with the checks of playInTheBackground.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/modules/main/model/CountDownManager.h"
#include "game/modules/main/model/MainModel.h"
#include "tests/journeys/BadNetworkSteps.h"
#include "tests/journeys/support/BagSteps.h"

namespace journeys {
namespace {

using Fault = FaultyNetwork::Fault;

class BadNetworkInTheBackground : public BadNetworkJourney<BagSteps> {
protected:
    /// A little more than one beat of the heartbeat, in frames.
    static constexpr int BEAT_FRAMES = game::MainModel::HEART_BEAT_TIME * 24 / 1000 + 10;
    static constexpr int MAP_FRAMES = 60;

    void enter() override {
        if (GetParam().command != "SaveGuideKeyPoints") {
            ASSERT_NO_FATAL_FAILURE(enterOverAFaultyNetwork());
            return;
        }
        // A new role at the bag's lesson, with a piece to put on where the guide points.
        ASSERT_NO_FATAL_FAILURE(enterAsANewRoleOverAFaultyNetwork([](practice::RoleStore& roles, int role) {
            for (const char* point : {"rookieBattle", "beastGuide1", "beastGuide2", "firstCampaignBattle"})
                roles.saveKeyPoint(role, point);
            roles.addItem(practice::ItemRow{0, role, 700001, 1, false, 0});
        }));
    }
    bool serverHoldsTheBagsKeyPoints() {
        const std::vector<std::string> points = serverKeyPoints();
        return std::ranges::count(points, "bagGuide") && std::ranges::count(points, "bagGuideQuit");
    }
    /// The bag's lesson as far as it has come: the bag, the piece and the put-on button, which
    /// save a key point each, then the way back to the hub; and a beat, which the game sends on.
    void followTheBagsLesson() {
        for (int i = 0; i < OPEN_FRAMES && guideStep().empty(); ++i)
            driver->frames(1);
        for (const char* step : {"clickBagButton", "clickEqItem", "clickPutOn", "backMainUI"}) {
            if (guideStep() != step)
                continue;
            ASSERT_NO_FATAL_FAILURE(tapTheGuide());
            for (int i = 0; i < OPEN_FRAMES && guideStep() == step; ++i)
                driver->frames(1);
        }
        driver->frames(BEAT_FRAMES);
    }

    NetworkStep stepOf(const std::string& command) override {
        // A command that saves nothing works once its answer comes again.
        auto mark = std::make_shared<std::size_t>(0);
        auto answeredSinceReached = [this, mark, command] { return network->answersOf(command) > *mark; };
        auto reach = [this, mark, command] { *mark = network->answersOf(command); };
        NetworkStep step{
            .reach = reach,
            .take = {},
            .done = answeredSinceReached,
            .leave = [this] { closeTheAlerts(); },
            .background = true,
        };
        if (command == "Heartbeat") {
            step.take = [this] { driver->frames(BEAT_FRAMES); };
        } else if (command == "GetOnlineUsers") {
            // The city asks for the players around whenever it comes back from behind the
            // campaign map.
            step.take = [this] {
                // A refusal told stands in the way until the player closes it.
                closeTheAlerts();
                ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
                driver->tap("bnCloseWindow");
                driver->wait("bnCampaign");
                driver->frames(MAP_FRAMES);
            };
        } else if (command == "GetUnreadEmailCounts") {
            step.take = [this] {
                driver->host().passTime(game::CountDownManager::MAIL_POLL_PERIOD);
                driver->frames(2);
            };
        } else {
            step.take = [this] { ASSERT_NO_FATAL_FAILURE(followTheBagsLesson()); };
            step.done = [this] { return serverHoldsTheBagsKeyPoints(); };
            step.once = true;
        }
        return step;
    }
};

TEST_P(BadNetworkInTheBackground, TheGameGoesOnAndTheNextSendIsAnsweredOnceTheServerIsBack) {
    play();
}
INSTANTIATE_TEST_SUITE_P(Background, BadNetworkInTheBackground,
                         ::testing::ValuesIn(tableOf(
                             {"Heartbeat", "GetOnlineUsers", "GetUnreadEmailCounts", "SaveGuideKeyPoints"},
                             {{"Heartbeat", Fault::refusal}, {"SaveGuideKeyPoints", Fault::noConnection}})),
                         nameOf);

} // namespace
} // namespace journeys
