#pragma once
// The steps of treasure digging that journeys chain: opening the digging window from the hub,
// digging on either side, waiting for the reveal to list the finds and closing it, and the check
// that coins, diamonds and bag agree in the window, in the client and on the server. A role may
// be prepared on the server first, with only so much to pay with.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/wabao/views/WabaoRewardPane.h"
#include "game/modules/wabao/views/WabaoRewardPaneBig.h"
#include "game/modules/wabao/views/WabaoWindow.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/PasswordHash.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/Store.h"

namespace journeys {

class DiggingSteps : public virtual BattleJourneyFixture {
protected:
    static constexpr int ANSWER_FRAMES = 120;
    /// Longer than ten finds take to reveal at half a second each.
    static constexpr int REVEAL_FRAMES = 24 * 7;

    game::WabaoWindow& digging() { return *registry().fetchView<game::WabaoWindow>(); }
    bool diggingShown() { return registry().hasSingleton<game::WabaoWindow>() && digging().isShow(); }
    game::WabaoRewardPane& reveal() { return *digging().mcRewardPane; }

    void openTheDigging() {
        driver->tap("bnWabao");
        for (int i = 0; i < ANSWER_FRAMES * 2 && !(diggingShown() && digging().isViewInited()); ++i)
            driver->frames(1);
        ASSERT_TRUE(diggingShown()) << "the hub's digging button opens the window";
        driver->frames(10);
    }
    void closeTheDigging() {
        driver->tap("bnQuitWindow");
        driver->frames(10);
        EXPECT_FALSE(diggingShown());
    }
    /// Taps a dig button and waits for the server's answer.
    void tapDig(const std::string& button) {
        const std::size_t sent = sentCount("TreasuresDigging");
        driver->tap(button);
        for (int i = 0; i < ANSWER_FRAMES && sentCount("TreasuresDigging") == sent; ++i)
            driver->frames(1);
        ASSERT_EQ(sentCount("TreasuresDigging"), sent + 1) << button << " digs";
        driver->frames(6);
    }
    /// Waits until the reveal lists every find.
    void waitForTheList() {
        for (int i = 0; i < REVEAL_FRAMES && reveal().stage() != game::WabaoRewardPane::Stage::SHOWING_ALL;
             ++i)
            driver->frames(1);
        ASSERT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::SHOWING_ALL);
        driver->frames(12);
    }
    /// A tap on the dimmer, away from the pane's middle.
    void tapTheDimmer() {
        driver->tapAt(40, screenHeight - 40);
        driver->frames(3);
    }
    std::size_t findsListed() {
        return static_cast<std::size_t>(reveal().mcRewardPane->listGifts->numItems());
    }

    /// The client holds what the server does, and the screen shows it: in the digging window's
    /// purse while it is open, else in the hub's top bar.
    Purse expectThePurseOnScreenAndOnTheServer(const std::string& when) {
        Purse client = clientPurse();
        Purse server = serverPurse();
        EXPECT_EQ(client, server) << when << "\nclient: " << describe(client)
                                  << "\nserver: " << describe(server);
        const bool inWindow = diggingShown();
        EXPECT_EQ(driver->text(inWindow ? "txtOwnCoins" : "txtGold"), std::to_string(client.coins)) << when;
        EXPECT_EQ(driver->text(inWindow ? "txtOwnDiamonds" : "txtCurrency"), std::to_string(client.diamonds))
            << when;
        return server;
    }
    /// Closes the server's refusal and answers its text.
    std::string readTheRefusal() {
        if (!driver->find("bnOK"))
            return {};
        std::string text = driver->text(driver->find("txtContent") ? "txtContent" : "txtMessage");
        driver->tap("bnOK");
        driver->frames(4);
        return text;
    }

    /// Makes the veteran's account and role on the server before anybody signs in, with this
    /// much to pay with.
    void makeTheVeteranWith(int coins, int diamonds) {
        practice::Store& store = driver->server()->store();
        const double now = driver->host().epochMillis();
        practice::Account account = store.createAccount(VETERAN, practice::PasswordHash::make(PASSWORD), now);
        practice::RoleStore roles(store);
        practice::Role role =
            practice::RoleMaker::makeVeteran(roles, driver->server()->gameData(), account.id, now);
        store.setDefaultRole(account.id, role.id);
        role = *roles.role(role.id);
        role.coins = coins;
        roles.saveRole(role);
        store.setDiamond(account.id, diamonds);
    }
    /// Starts the game as the veteran made with that much to pay with, on a screen of that width.
    void startTheVeteranWith(int coins, int diamonds, int width = 1280) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = screenHeight;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(makeTheVeteranWith(coins, diamonds));
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        startTheRole();
    }
};

} // namespace journeys
