#pragma once
// What a bad network does to one step of the game, played as the veteran over a faulty network:
// the step's command is refused, dropped, answered past a reset or answered with rubbish; the
// player is told, no error goes uncaught, the waiting overlay comes down, the step works once the
// server is back, and coins, diamonds and bag agree on screen, in the client and on the server. A
// late answer after a sign-out and in again reaches nothing of the new session.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "runtime/core/Log.h"
#include "runtime/host/AccountService.h"
#include "tests/journeys/support/FaultyNetwork.h"
#include "tests/journeys/support/JourneyFixture.h"
#include "tools/drive/Driver.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"

namespace journeys {

/// One row of the table: a command and what the network does to it.
struct NetworkCase {
    std::string command;
    FaultyNetwork::Fault fault;
};

inline std::ostream& operator<<(std::ostream& out, const NetworkCase& row) {
    return out << row.command << " " << FaultyNetwork::describe(row.fault);
}

inline std::string nameOf(const ::testing::TestParamInfo<NetworkCase>& info) {
    return info.param.command + "_" + std::string(FaultyNetwork::describe(info.param.fault));
}

/// Every fault, for each command of a group.
inline std::vector<NetworkCase> everyFaultOf(std::initializer_list<const char*> commands) {
    using Fault = FaultyNetwork::Fault;
    std::vector<NetworkCase> rows;
    for (const char* command : commands)
        for (Fault fault :
             {Fault::refusal, Fault::gatewayFault, Fault::noConnection, Fault::timeOut, Fault::lateAnswer,
              Fault::randomBytes, Fault::truncatedPacket, Fault::wrongTypes, Fault::missingMembers})
            rows.push_back({command, fault});
    return rows;
}

/// The whole table plays when the environment sets BAD_NETWORK_TABLE=full; otherwise the few rows
/// given, which together meet every fault once, keep the journey short.
inline std::vector<NetworkCase> tableOf(std::initializer_list<const char*> commands,
                                        std::vector<NetworkCase> shortForm) {
    const char* table = std::getenv("BAD_NETWORK_TABLE");
    return table && std::string_view(table) == "full" ? everyFaultOf(commands) : shortForm;
}

/// A step of the game that sends one command.
struct NetworkStep {
    /// From the hub to where the step is taken.
    std::function<void()> reach;
    /// The player's taps that send the command.
    std::function<void()> take;
    /// Whether the step took effect; by default, the server's purse moved.
    std::function<bool()> done;
    /// Back to the hub.
    std::function<void()> leave;
    /// The step can be taken once only (a gift): what the server did stands, and there is no
    /// second time to take it.
    bool once = false;
    /// The game sends the command on its own (a beat, a poll, a saved key point) and the player
    /// does not wait on it: see playInTheBackground.
    bool background = false;
};

template <class Steps>
class BadNetworkJourney : public Steps, public ::testing::WithParamInterface<NetworkCase> {
protected:
    using Fault = FaultyNetwork::Fault;
    /// Longer than a request takes to time out (20 s), in frames.
    static constexpr int TOLD_FRAMES = 24 * 25;
    static constexpr int SETTLE_FRAMES = 48;
    static constexpr int MOST_ALERTS = 6;

    struct Purse {
        int coins = 0;
        int diamonds = 0;
        std::map<int, int> bag;
        bool operator==(const Purse&) const = default;
    };
    static std::string describe(const Purse& purse) {
        std::string text =
            "coins " + std::to_string(purse.coins) + ", diamonds " + std::to_string(purse.diamonds) + ", bag";
        for (const auto& [cid, qty] : purse.bag)
            text += " " + std::to_string(cid) + ":" + std::to_string(qty);
        return text;
    }

    /// The step of the command; every group's fixture knows its own.
    virtual NetworkStep stepOf(const std::string& command) = 0;

    /// A driver whose server inside the process is reached over the faulty network.
    void makeTheDriverOverAFaultyNetwork() {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = this->builtContent();
        options.accountService = accountService;
        options.network = [this](practice::PracticeServer& server) {
            auto made = std::make_unique<FaultyNetwork>(
                [&server](const rt::HttpRequest& request) { return server.answer(request); });
            network = made.get();
            return made;
        };
        this->driver = std::make_unique<drive::Driver>(options);
        errorsBefore = rt::reportedErrorCount();
    }
    /// Starts the game over the faulty network, as far as the login window.
    void startOverAFaultyNetwork() {
        makeTheDriverOverAFaultyNetwork();
        ASSERT_TRUE(this->runTheRoad());
        this->driver->wait("KUI_LoginUI.bnOK");
        this->driver->frames(10);
    }
    /// Signs the veteran in over the faulty network and enters the hub.
    void enterOverAFaultyNetwork() {
        makeTheDriverOverAFaultyNetwork();
        ASSERT_NO_FATAL_FAILURE(this->signInAsTheVeteran());
        this->startTheRole();
    }

    /// Signs a new account in over the faulty network, creates its role, lets `prepare` change it
    /// on the server and enters the hub with it.
    void
    enterAsANewRoleOverAFaultyNetwork(const std::function<void(practice::RoleStore&, int roleId)>& prepare) {
        makeTheDriverOverAFaultyNetwork();
        ASSERT_NO_FATAL_FAILURE(this->signInAsThePupil());
        account = this->PUPIL;
        password = this->PUPILS_PASSWORD;
        this->driver->tap("bnOK");
        this->driver->wait("KUI_RoleListUI.bnStart");
        this->driver->frames(12);
        std::optional<int> role = this->pupilsRole();
        ASSERT_TRUE(role);
        practice::RoleStore roles(this->driver->server()->store());
        prepare(roles, *role);
        this->startTheRole();
    }

    /// The server's record of the role that plays.
    practice::Role playingRole() {
        const int id = registry().template fetchModel<game::MainModel>()->currentRoleVO()->roleId;
        std::optional<practice::Role> role = practice::RoleStore(this->driver->server()->store()).role(id);
        EXPECT_TRUE(role) << "no role " << id << " on the server";
        return role.value_or(practice::Role{});
    }
    Purse serverPurse() {
        practice::Role role = playingRole();
        practice::Store& store = this->driver->server()->store();
        Purse purse{role.coins, store.accountById(role.accountId)->diamond, {}};
        for (const practice::ItemRow& item : practice::RoleStore(store).itemsOf(role.id))
            purse.bag[item.cid] += item.qty;
        return purse;
    }
    Purse clientPurse() {
        game::MainModel& main = *registry().template fetchModel<game::MainModel>();
        Purse purse{main.coins(), main.diamond(), {}};
        for (const rt::Ref<game::BagItemVO>& item :
             registry().template fetchModel<game::BagModel>()->getAll())
            purse.bag[item->cid] += item->qty;
        return purse;
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }

    /// In the hub: the top bar shows what the client holds, which is what the server holds.
    void expectThePurseAgrees(const std::string& when) {
        Purse client = clientPurse();
        Purse server = serverPurse();
        EXPECT_EQ(client, server) << when << "\nclient: " << describe(client)
                                  << "\nserver: " << describe(server);
        EXPECT_EQ(this->driver->text("txtGold"), std::to_string(client.coins)) << when;
        EXPECT_EQ(this->driver->text("txtCurrency"), std::to_string(client.diamonds)) << when;
    }

    /// Signs the veteran in again once the game has started afresh, with what the login window
    /// remembers, and enters the hub.
    virtual void signInAgain() {
        drive::Driver& driver = *this->driver;
        driver.wait("KUI_LoginUI.bnOK");
        driver.frames(10);
        if (driver.text("KUI_LoginUI.txtName") != account) {
            driver.tap("KUI_LoginUI.txtName");
            driver.run("type " + account);
        }
        if (driver.text("KUI_LoginUI.txtPswd").empty()) {
            driver.tap("KUI_LoginUI.txtPswd");
            driver.run("type " + password);
        }
        driver.tap("KUI_LoginUI.bnOK");
        driver.wait("KUI_RoleListUI.bnStart");
        driver.frames(30);
        chooseTheRole();
        this->startTheRole();
    }
    /// On the role list, the role that the journey plays; the one shown first, by default.
    virtual void chooseTheRole() {}

    bool alertShown() { return orvane::MsgBox::numChildren() > 0; }
    /// What the box on top says, for the message of a check that met it.
    std::string alertText() {
        return alertShown() && this->driver->find("txtContent") ? this->driver->text("txtContent") : "";
    }
    bool waiting() { return game::HTTPSevice::exists() && game::HTTPSevice::Instance().waitingCount() > 0; }
    /// Frames until something tells the player, or the time that a request takes to time out.
    bool framesUntilTold() {
        for (int i = 0; i < TOLD_FRAMES && !alertShown(); ++i)
            this->driver->frames(1);
        return alertShown();
    }
    /// Closes every box that shows by its OK button, as the player does; a network alert sends
    /// its failed requests again as it closes.
    int closeTheAlerts() {
        int closed = 0;
        for (; closed < MOST_ALERTS && alertShown(); ++closed) {
            this->driver->tap("bnOK");
            this->driver->frames(SETTLE_FRAMES);
        }
        return closed;
    }
    void expectNoErrorUncaught(const std::string& when) {
        EXPECT_EQ(rt::reportedErrorCount(), errorsBefore) << "an error went uncaught " << when;
        errorsBefore = rt::reportedErrorCount();
    }
    void expectTheOverlayDown(const std::string& when) {
        EXPECT_FALSE(waiting()) << "the waiting overlay stays " << when;
        EXPECT_FALSE(this->driver->find("KUI_WaitingPanel")) << "the waiting panel shows " << when;
    }
    bool tookEffect(const NetworkStep& step, const std::optional<Purse>& before) {
        return step.done ? step.done() : serverPurse() != *before;
    }
    /// What the server holds before the step, for a step that knows no other sign of its effect.
    std::optional<Purse> purseBefore(const NetworkStep& step) {
        return step.done ? std::nullopt : std::optional<Purse>(serverPurse());
    }

    /// The fault meets the step's request; the player is told, closes the alert once the server is
    /// back, takes the step again if it did not happen, and it works.
    void playThrough(const NetworkStep& step, const NetworkCase& row) {
        ASSERT_NO_FATAL_FAILURE(step.reach());
        const std::optional<Purse> before = purseBefore(step);
        network->arm(row.command, row.fault, FaultyNetwork::Reach::every);
        ASSERT_NO_FATAL_FAILURE(step.take());
        EXPECT_TRUE(framesUntilTold()) << "the player is told";
        EXPECT_GE(network->faultsMet(), 1u) << "the step sends " << row.command;
        this->shot("bad-network-" + nameOf({row, 0}));
        expectNoErrorUncaught("while the network is bad");

        network->heal();
        closeTheAlerts();
        this->driver->frames(SETTLE_FRAMES);
        expectTheOverlayDown("once the alerts are closed");
        if (this->driver->find("KUI_LoginUI.bnOK")) {
            // The game could not tell what the server did and starts again, reading it afresh.
            ASSERT_NO_FATAL_FAILURE(signInAgain());
            expectThePurseAgrees("signed in again");
            if (!tookEffect(step, before)) {
                ASSERT_NO_FATAL_FAILURE(step.reach());
            }
        }
        if (!tookEffect(step, before)) {
            ASSERT_NO_FATAL_FAILURE(step.take());
            this->driver->frames(SETTLE_FRAMES);
            const std::string told = alertText();
            EXPECT_EQ(closeTheAlerts(), 0) << "the repeated step is answered without an alert: " << told;
        }
        EXPECT_TRUE(tookEffect(step, before)) << "the step works once the server is back";
        expectTheOverlayDown("after the step");
        ASSERT_NO_FATAL_FAILURE(step.leave());
        expectThePurseAgrees("after the step");
        expectNoErrorUncaught("after the step");
    }

    /// The server acts on the step, but its answer comes only after the player has signed out and
    /// in again: it changes nothing, and the step can be taken again.
    void playPastAReset(const NetworkStep& step, const NetworkCase& row) {
        ASSERT_NO_FATAL_FAILURE(step.reach());
        network->arm(row.command, row.fault);
        ASSERT_NO_FATAL_FAILURE(step.take());
        this->driver->frames(SETTLE_FRAMES);
        EXPECT_GE(network->faultsMet(), 1u) << "the step sends " << row.command;

        registry().template sendCommand<game::ExitGameCommand>();
        ASSERT_NO_FATAL_FAILURE(signInAgain());
        const Purse client = clientPurse();
        network->releaseLateAnswers();
        this->driver->frames(SETTLE_FRAMES);
        EXPECT_EQ(network->lateAnswersDelivered(), 0u) << "the old session's answer reaches the new one";
        EXPECT_FALSE(alertShown());
        EXPECT_EQ(clientPurse(), client) << "the late answer changes the new session";
        expectThePurseAgrees("after the late answer");
        expectTheOverlayDown("after the late answer");
        if (step.once)
            return;

        ASSERT_NO_FATAL_FAILURE(step.reach());
        const std::optional<Purse> before = purseBefore(step);
        ASSERT_NO_FATAL_FAILURE(step.take());
        this->driver->frames(SETTLE_FRAMES);
        EXPECT_TRUE(tookEffect(step, before)) << "the step works again";
        ASSERT_NO_FATAL_FAILURE(step.leave());
        expectThePurseAgrees("after the step again");
        expectNoErrorUncaught("after the step again");
    }

    /// A command that the game sends on its own meets the fault every time, for as long as the
    /// network is bad. The player waits on none of these, so a failed transport or an answer that
    /// cannot be read tells nothing and the game goes on as it stands: no alert, no waiting
    /// overlay, no sign-out, the role's purse unchanged. A refusal is the server's word and is
    /// told, in a box of its own each time. Once the server is back the command goes
    /// out again and its answer comes, and whatever the game had to save on the way reaches the
    /// server (`done`).
    void playInTheBackground(const NetworkStep& step, const NetworkCase& row) {
        ASSERT_NO_FATAL_FAILURE(step.reach());
        const Purse before = serverPurse();
        // Every answer of the command until the server is back meets the fault.
        const std::size_t answered = network->answersOf(row.command);
        network->arm(row.command, row.fault, FaultyNetwork::Reach::every);
        ASSERT_NO_FATAL_FAILURE(step.take());
        if (!step.once) {
            ASSERT_NO_FATAL_FAILURE(step.take());
        }
        EXPECT_GE(network->faultsMet(), 2u) << "the game sends " << row.command << " again and again";
        this->shot("bad-network-" + nameOf({row, 0}));
        expectNoErrorUncaught("while the network is bad");
        if (row.fault == Fault::refusal) {
            // The error command's boxes are independent: each refusal tells its own.
            EXPECT_GE(orvane::MsgBox::numChildren(), 1) << "the refusal is told";
        } else {
            EXPECT_FALSE(alertShown()) << "nothing to tell of a command the player does not wait on";
        }
        EXPECT_FALSE(this->driver->find("KUI_LoginUI.bnOK")) << "the session goes on";
        EXPECT_TRUE(this->driver->find("bnSetting")) << "the hub stays";
        EXPECT_FALSE(waiting()) << "no waiting overlay for a command sent in the background";
        EXPECT_EQ(serverPurse(), before) << "the purse is untouched";

        network->heal();
        closeTheAlerts();
        // What was lost on the way fails once its time is out.
        for (int i = 0; i < TOLD_FRAMES && game::HTTPSevice::Instance().isAwaiting(row.command); ++i)
            this->driver->frames(1);
        ASSERT_NO_FATAL_FAILURE(step.take());
        this->driver->frames(SETTLE_FRAMES);
        // A step taken once has nothing to send again but what failed on the way (`done`).
        if (!step.once) {
            EXPECT_GT(network->answersOf(row.command), answered)
                << "the next " << row.command << " is answered";
        }
        if (step.done && row.fault != Fault::refusal) {
            EXPECT_TRUE(step.done()) << "what the game sent in the background reached the server";
        }
        EXPECT_FALSE(alertShown());
        expectTheOverlayDown("once the server is back");
        ASSERT_NO_FATAL_FAILURE(step.leave());
        expectThePurseAgrees("once the server is back");
        expectNoErrorUncaught("once the server is back");
    }

    /// Where the journey stands before the step: in the hub, by default.
    virtual void enter() { ASSERT_NO_FATAL_FAILURE(enterOverAFaultyNetwork()); }

    void play() {
        const NetworkCase& row = this->GetParam();
        ASSERT_NO_FATAL_FAILURE(enter());
        NetworkStep step = stepOf(row.command);
        if (row.fault == Fault::lateAnswer)
            playPastAReset(step, row);
        else if (step.background)
            playInTheBackground(step, row);
        else
            playThrough(step, row);
    }

    FaultyNetwork* network = nullptr;
    std::size_t errorsBefore = 0;
    /// The store channel's account service that the next driver's device has; none by default.
    std::function<std::unique_ptr<rt::AccountService>()> accountService;
    /// Whom the journey signs in again after a reset.
    std::string account = Steps::VETERAN;
    std::string password = Steps::PASSWORD;
};

} // namespace journeys
