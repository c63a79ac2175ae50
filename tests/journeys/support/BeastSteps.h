#pragma once
// The steps of the beast window that journeys share: opening it from the hub, choosing an entry
// by tapping its row, hatching the chosen egg, sending a beast into battle or taking it out,
// releasing one with its question and gift pane, and the checks that the list, the detail pane,
// the bag and the beasts agree on the screen, in the client's models and on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastAvatarPane.h"
#include "game/modules/beast/views/BeastHatchPane.h"
#include "game/modules/beast/views/BeastListItem.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/beast/views/BeastReleasePane.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/RoleStore.h"

namespace journeys {

class BeastSteps : public virtual BattleJourneyFixture {
protected:
    /// Enough for a request and its answer on the server inside the process.
    static constexpr int ANSWER_FRAMES = 10;
    /// Enough for the window's library to load and its list to build and choose.
    static constexpr int OPEN_FRAMES = 60;

    game::BeastPaneWindow& beastWindow() { return *registry().fetchView<game::BeastPaneWindow>(); }
    game::BeastAvatarPane& beastPane() { return *registry().fetchSingleton<game::BeastAvatarPane>(); }
    game::MainModel& roleModel() { return *registry().fetchModel<game::MainModel>(); }
    game::BagModel& bag() { return *registry().fetchModel<game::BagModel>(); }

    /// Signs the veteran in and, before the role enters the game, lets the test change what the
    /// server holds for him.
    template <class Prepare>
    void enterTheHubAfter(Prepare prepare, int width = 1280) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = screenHeight;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> account = store.findAccount(VETERAN);
        ASSERT_TRUE(account);
        practice::RoleStore roles(store);
        prepare(roles, roles.rolesOf(account->id).at(0));
        startTheRole();
    }

    /// Opens the beast window with the hub's button and waits for its first entry to be chosen.
    void openBeasts() {
        driver->wait("bnUnits");
        driver->frames(20);
        driver->tap("bnUnits");
        driver->wait("KUI_BeastWindowUI.bnActionState");
        driver->frames(OPEN_FRAMES);
        ASSERT_TRUE(beastWindow().isShow());
    }
    void closeBeasts() {
        driver->tap("KUI_BeastWindowUI.bnQuitWindow");
        driver->frames(OPEN_FRAMES);
        EXPECT_FALSE(beastWindow().isShow());
    }

    /// The list's entries, in its order.
    std::vector<game::BeastListItem*> entries() {
        std::vector<game::BeastListItem*> shown;
        for (const rt::Ref<orvane::ListItem>& item : beastWindow().listBeast->allItems())
            shown.push_back(dynamic_cast<game::BeastListItem*>(item.get()));
        return shown;
    }
    /// Scrolls the list until the entry stands inside its page, then taps the entry's middle.
    void chooseEntry(int index) {
        orvane::ScrollPageList& list = *beastWindow().listBeast;
        ASSERT_LT(index, list.numItems());
        list.setVerticalPosition(std::max(0, index - game::BeastPaneWindow::LIST_ROWS + 1) *
                                 game::BeastPaneWindow::LIST_ROW_SPACE);
        driver->frames(2);
        rt::Ref<orvane::ListItem> row = list.allItems().at(static_cast<std::size_t>(index));
        rt::Rectangle bounds = row->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(4);
        ASSERT_EQ(list.selectedIndex(), index);
    }
    /// The index of the entry that shows the beast of that id; -1 when none does.
    int entryOfBeast(int beastId) {
        std::vector<game::BeastListItem*> shown = entries();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (rt::Ref<game::UnitVO> beast = shown[i]->data().as<game::UnitVO>();
                beast && beast->id == beastId)
                return static_cast<int>(i);
        return -1;
    }

    /// Hatches the chosen egg through the hatch window.
    void hatchTheChosenEgg(const std::string& shotName = {}) {
        ASSERT_TRUE(beastWindow().getCurrentEgg());
        driver->tap("KUI_BeastWindowUI.bnActionState");
        driver->wait("KUI_BeastHatchWinUI.bnOK");
        driver->frames(10);
        if (!shotName.empty())
            shot(shotName);
        driver->tap("KUI_BeastHatchWinUI.bnOK");
        driver->frames(ANSWER_FRAMES);
    }
    void pressJoin() {
        driver->tap("KUI_BeastWindowUI.bnJoinBattle");
        driver->frames(ANSWER_FRAMES);
    }
    /// Releases the chosen beast: the question, Yes, then the gifts, which OK takes away.
    void releaseTheChosenBeast(const std::string& shotName = {}) {
        ASSERT_TRUE(beastWindow().getCurrentBeast());
        driver->tap("KUI_BeastWindowUI.bnRelease");
        driver->wait("KUI_BeastReleaseConfirmUI.bnYes");
        driver->frames(4);
        EXPECT_EQ(driver->text("KUI_BeastReleaseConfirmUI.txtContent"),
                  beastWindow().getCurrentBeast()->name);
        if (!shotName.empty())
            shot(shotName + "-question");
        driver->tap("KUI_BeastReleaseConfirmUI.bnYes");
        driver->frames(ANSWER_FRAMES);
        driver->wait("releasePane.bnOK");
        driver->frames(4);
        if (!shotName.empty())
            shot(shotName + "-gifts");
        driver->tap("releasePane.bnOK");
        driver->frames(4);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0) << "the gifts are gone";
    }

    /// The server's beasts of the role, in its order.
    std::vector<practice::BeastRow> serverBeasts() {
        return practice::RoleStore(driver->server()->store()).beastsOf(serverRole().id);
    }

    /// Coins and bag agree on the server, in the client's models and on the top bar; the role's
    /// beasts agree with the server's in ids and places in battle; the list shows the bag's eggs
    /// with their counts, then the beasts; the chosen entry is what the pane shows.
    void expectBeastsAgree(const std::string& when) {
        SCOPED_TRACE(when);
        Holdings server = serverHoldings();
        EXPECT_EQ(clientHoldings(), server)
            << "client: " << describe(clientHoldings()) << "\nserver: " << describe(server);
        EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(server.coins)) << "the top bar's coins";
        std::vector<practice::BeastRow> onServer = serverBeasts();
        const std::vector<rt::Ref<game::UnitVO>>& inClient = roleModel().beasts();
        ASSERT_EQ(inClient.size(), onServer.size());
        for (std::size_t i = 0; i < onServer.size(); ++i) {
            EXPECT_EQ(inClient[i]->id, onServer[i].id);
            EXPECT_EQ(inClient[i]->inBattle, onServer[i].inBattle) << inClient[i]->name;
        }
        std::vector<game::BeastListItem*> shown = entries();
        const rt::Value& eggs = bag().bagData()->eggs;
        ASSERT_EQ(shown.size(), eggs.size() + onServer.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i < eggs.size()) {
                rt::Ref<game::BagItemVO> egg = eggs[i].as<game::BagItemVO>();
                EXPECT_EQ(shown[i]->data().as<game::BagItemVO>(), egg);
                EXPECT_EQ(shown[i]->txtQty->text(), "×" + std::to_string(server.bag[egg->cid])) << egg->cid;
                EXPECT_FALSE(shown[i]->mcIsBattle->visible());
            } else {
                rt::Ref<game::UnitVO> beast = shown[i]->data().as<game::UnitVO>();
                ASSERT_TRUE(beast);
                EXPECT_EQ(beast->id, onServer[i - eggs.size()].id);
                EXPECT_EQ(shown[i]->txtQty->text(), "");
                EXPECT_EQ(shown[i]->mcIsBattle->visible(), beast->inBattle) << beast->name;
            }
        }
        orvane::ListItem* chosen = beastWindow().listBeast->selection();
        if (!chosen) {
            EXPECT_FALSE(beastWindow().getCurrentBeast());
            EXPECT_FALSE(beastWindow().getCurrentEgg());
            return;
        }
        if (rt::Ref<game::UnitVO> beast = chosen->data().as<game::UnitVO>())
            EXPECT_EQ(beastWindow().getCurrentBeast(), beast);
        else
            EXPECT_EQ(beastWindow().getCurrentEgg(), chosen->data().as<game::BagItemVO>());
    }
};

} // namespace journeys
