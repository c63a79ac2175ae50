#pragma once
// The steps of strengthening equipment that journeys share: opening the window from the hub,
// choosing a piece by tapping its row, pressing the button and reading the panel, and the checks
// that coins, materials and strengthen levels agree on the screen, in the client's models and on
// the server after each step.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "game/modules/strengthen/views/StrengthenWindow.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/RoleStore.h"

namespace journeys {

class StrengthenSteps : public virtual BattleJourneyFixture {
protected:
    /// Enough for a request and its answer on the server inside the process, and less than a
    /// bubble stays.
    static constexpr int ANSWER_FRAMES = 8;
    /// Enough for the window's library to load and its list to build.
    static constexpr int OPEN_FRAMES = 60;

    game::StrengthenWindow& strengthenWindow() { return *registry().fetchView<game::StrengthenWindow>(); }
    game::MainModel& mainModel() { return *registry().fetchModel<game::MainModel>(); }
    game::BagModel& bagModel() { return *registry().fetchModel<game::BagModel>(); }

    /// Opens the strengthening window with the hub's button and waits for its list.
    void openStrengthening() {
        driver->tap("bnStrengthen");
        driver->wait("KUI_StrengthenWindowUI.bnStrengthen");
        driver->frames(OPEN_FRAMES);
        ASSERT_TRUE(strengthenWindow().isShow());
    }
    void closeStrengthening() {
        driver->tap("KUI_StrengthenWindowUI.bnQuitWindow");
        driver->frames(OPEN_FRAMES);
        EXPECT_FALSE(strengthenWindow().isShow());
    }

    /// The pieces that the list shows, in its order.
    std::vector<rt::Ref<game::EquipmentVO>> listedPieces() {
        std::vector<rt::Ref<game::EquipmentVO>> pieces;
        for (const rt::Ref<orvane::ListItem>& item : strengthenWindow().listEq->allItems())
            if (rt::Ref<game::EquipmentVO> piece = item->data().as<game::EquipmentVO>())
                pieces.push_back(piece);
        return pieces;
    }
    /// The row of the piece of that bag id; null when the list does not show it.
    rt::Ref<orvane::ListItem> rowOf(int pieceId) {
        for (const rt::Ref<orvane::ListItem>& item : strengthenWindow().listEq->allItems())
            if (rt::Ref<game::EquipmentVO> piece = item->data().as<game::EquipmentVO>();
                piece && piece->id == pieceId)
                return item;
        return nullptr;
    }
    /// Scrolls the list until the row stands inside its page, then taps the row's middle.
    void choosePiece(int pieceId) {
        rt::Ref<orvane::ListItem> row = rowOf(pieceId);
        ASSERT_TRUE(row) << "piece " << pieceId << " is listed";
        orvane::ScrollPageList& list = *strengthenWindow().listEq;
        const int index = static_cast<int>(std::find(list.allItems().begin(), list.allItems().end(), row) -
                                           list.allItems().begin());
        list.setVerticalPosition(std::max(0, (index - game::StrengthenWindow::LIST_ROWS + 1)) *
                                 game::StrengthenWindow::LIST_ROW_SPACE);
        driver->frames(2);
        rt::Rectangle bounds = row->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(4);
    }
    void pressStrengthen() {
        driver->tap("KUI_StrengthenWindowUI.bnStrengthen");
        driver->frames(ANSWER_FRAMES);
    }
    /// Closes the message box that shows, by its OK button.
    void dismissTheAlert() {
        ASSERT_GT(orvane::MsgBox::numChildren(), 0) << "an alert shows";
        driver->tap("bnOK");
        driver->frames(10);
    }

    std::string panelText(const rt::Ref<rt::TextField>& field) { return field ? field->text() : "(none)"; }

    /// The strengthen levels of the role's pieces by bag id, as the client's bag holds them.
    std::map<int, int> clientLevels() {
        std::map<int, int> levels;
        for (const rt::Ref<game::EquipmentVO>& piece : bagModel().getEqForStrengthen())
            levels[piece->id] = piece->strengthenLevel;
        return levels;
    }
    /// The same on the server, for the pieces of quality 3 and above.
    std::map<int, int> serverLevels() {
        std::map<int, int> levels;
        const practice::GameData& data = driver->server()->gameData();
        for (const practice::ItemRow& item :
             practice::RoleStore(driver->server()->store()).itemsOf(serverRole().id))
            if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEquipment &&
                data.itemRecord(item.cid)["quality"].toInt() >= game::BagModel::STRENGTHEN_MIN_QUALITY)
                levels[static_cast<int>(item.id)] = item.strengthenLevel;
        return levels;
    }

    /// Coins, bag and strengthen levels agree on the server, in the client's models, on the top bar
    /// and in the material cells that the panel shows.
    void expectAllAgree(const std::string& when) {
        SCOPED_TRACE(when);
        Holdings server = serverHoldings();
        EXPECT_EQ(clientHoldings(), server)
            << "client: " << describe(clientHoldings()) << "\nserver: " << describe(server);
        EXPECT_EQ(clientLevels(), serverLevels());
        EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(server.coins)) << "the top bar's coins";
        game::StrengthenWindow& window = strengthenWindow();
        for (game::ExpendListItem* cell :
             {window.mcItem0.get(), window.mcItem1.get(), window.mcItem2.get()}) {
            if (!cell || cell->data().isNothing())
                continue;
            const int cid = game::SimpleIconListItem::fieldOf(cell->data(), "cid").toInt();
            const int needed = game::SimpleIconListItem::fieldOf(cell->data(), "qty").toInt();
            const int held = server.bag.contains(cid) ? server.bag.at(cid) : 0;
            EXPECT_EQ(cell->txtQty->text(), std::to_string(held) + "/" + std::to_string(needed))
                << "material " << cid;
        }
    }
};

} // namespace journeys
