#pragma once
// The steps of feeding and evolving beasts that journeys share: opening the feed window on the
// chosen beast, picking pieces by tapping their rows, feeding them, opening the evolve window on a
// beast at its cap and evolving it, and the checks that a beast, its experience and its stats agree
// on the screen, in the client's models and on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/beast/views/BeastEvolvePane.h"
#include "game/modules/beast/views/BeastFeedEqItem.h"
#include "game/modules/beast/views/BeastFeedWindow.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "tests/journeys/support/BeastSteps.h"
#include "tools/server/BeastRules.h"

namespace journeys {

class BeastCareSteps : public BeastSteps {
protected:
    static constexpr const char* FEED = "KUI_BeastFeedWinUI";
    static constexpr const char* EVOLVE = "KUI_BeastEvolveWinUI";

    game::BeastFeedWindow& feedWindow() { return *registry().fetchView<game::BeastFeedWindow>(); }
    game::BeastEvolvePane& evolveWindow() { return *registry().fetchView<game::BeastEvolvePane>(); }
    const practice::GameData& serverData() { return driver->server()->gameData(); }
    std::string feedText(const std::string& child) { return driver->text(std::string(FEED) + "." + child); }
    std::string evolveText(const std::string& child) {
        return driver->text(std::string(EVOLVE) + "." + child);
    }

    /// The chosen beast's action button opens the feed window, which fills its list.
    void openFeedOnTheChosenBeast() {
        ASSERT_TRUE(beastWindow().getCurrentBeast());
        ASSERT_FALSE(game::BeastPaneWindow::isAtEvolutionCap(*beastWindow().getCurrentBeast()));
        driver->tap("KUI_BeastWindowUI.bnActionState");
        driver->wait(std::string(FEED) + ".btnOK");
        driver->frames(20);
        ASSERT_TRUE(feedWindow().isShow());
    }
    void closeFeedWithItsButton() {
        driver->tap(std::string(FEED) + ".bnClose");
        driver->frames(6);
        EXPECT_FALSE(feedWindow().isShow());
    }
    /// The feed list's rows, in its order.
    std::vector<game::BeastFeedEqItem*> feedRows() {
        std::vector<game::BeastFeedEqItem*> rows;
        for (const rt::Ref<orvane::ListItem>& item : feedWindow().listEquipment->allItems())
            rows.push_back(dynamic_cast<game::BeastFeedEqItem*>(item.get()));
        return rows;
    }
    /// Scrolls the row of the piece into the list's page and taps its middle.
    void tapFeedRow(int pieceId) {
        orvane::ScrollPageList& list = *feedWindow().listEquipment;
        std::vector<game::BeastFeedEqItem*> rows = feedRows();
        auto found =
            std::ranges::find_if(rows, [&](game::BeastFeedEqItem* row) { return row->id() == pieceId; });
        ASSERT_NE(found, rows.end()) << "no row of piece " << pieceId;
        const int index = static_cast<int>(found - rows.begin());
        driver->frames(30); // a scroll tween of an earlier pick ends
        list.setVerticalPosition(std::max(0, index - game::BeastFeedWindow::LIST_ROWS + 1) *
                                 game::BeastFeedWindow::LIST_ROW_SPACE);
        driver->frames(2);
        rt::Rectangle bounds = (*found)->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(4);
    }
    void pressFeed() {
        driver->tap(std::string(FEED) + ".btnOK");
        driver->frames(ANSWER_FRAMES);
    }

    /// The chosen beast at its cap: its action button opens the evolve window.
    void openEvolveOnTheChosenBeast() {
        ASSERT_TRUE(beastWindow().getCurrentBeast());
        ASSERT_TRUE(game::BeastPaneWindow::isAtEvolutionCap(*beastWindow().getCurrentBeast()));
        driver->tap("KUI_BeastWindowUI.bnActionState");
        driver->wait(std::string(EVOLVE) + ".bnOK");
        driver->frames(20);
        ASSERT_TRUE(evolveWindow().isShow());
    }
    void pressEvolve() {
        driver->tap(std::string(EVOLVE) + ".bnOK");
        driver->frames(ANSWER_FRAMES);
    }
    /// The evolve window's cost cells as "held/needed red|green", "-" for an empty cell.
    std::vector<std::string> costCells() {
        std::vector<std::string> cells;
        for (const rt::Ref<orvane::ListItem>& item : evolveWindow().listItem->allItems()) {
            auto& cell = dynamic_cast<game::ExpendListItem&>(*item);
            if (cell.data().isNothing()) {
                cells.push_back("-");
                continue;
            }
            const bool red =
                cell.txtQty->htmlText().find(game::ExpendListItem::SHORT_COLOR) != std::string::npos;
            cells.push_back(cell.txtQty->text() + (red ? " red" : " green"));
        }
        return cells;
    }
    /// What the cost cells should show: the server's stock against the unit's costs.
    std::vector<std::string> expectedCostCells(int cunitId) {
        std::vector<std::string> cells;
        Holdings held = serverHoldings();
        const rt::Value& costs = serverData().unitRecord(cunitId)["evolveItems"];
        for (std::size_t i = 0; i < game::BeastEvolvePane::SLOT_COUNT; ++i) {
            if (i >= costs.size()) {
                cells.push_back("-");
                continue;
            }
            practice::Goods cost = practice::GameData::readGoods(costs[i].toString());
            const int owned = held.bag[cost.cid];
            cells.push_back(std::to_string(owned) + "/" + std::to_string(cost.qty) +
                            (owned < cost.qty ? " red" : " green"));
        }
        return cells;
    }

    static int frameOf(const rt::Ref<orvane::KUIBmpMC>& clip) {
        return clip && clip->mc() ? clip->mc()->currentFrame() : 0;
    }

    /// The server's beast of that id.
    practice::BeastRow serverBeast(std::int64_t id) {
        for (const practice::BeastRow& row : serverBeasts())
            if (row.id == id)
                return row;
        ADD_FAILURE() << "no beast " << id << " on the server";
        return {};
    }
    /// The client's record of the beast and the server's agree in level, experience, quality and
    /// the stats of its level, and the beast window's pane shows them.
    void expectBeastAgrees(std::int64_t id, const std::string& when) {
        SCOPED_TRACE(when);
        practice::BeastRow server = serverBeast(id);
        rt::Ref<game::UnitVO> client;
        for (const rt::Ref<game::UnitVO>& beast : roleModel().beasts())
            if (beast->id == id)
                client = beast;
        ASSERT_TRUE(client);
        EXPECT_EQ(client->level, server.level);
        EXPECT_EQ(client->exp, server.exp);
        EXPECT_EQ(client->quality, server.quality);
        EXPECT_EQ(client->attP,
                  practice::BeastRules::statsOf(serverData(), server.cunitId, server.level).attP);
        if (beastWindow().getCurrentBeast() && beastWindow().getCurrentBeast()->id == id) {
            EXPECT_EQ(driver->text("mcAvatarPane.txtExp"), beastPane().expLineOf(*client).text);
            EXPECT_EQ(driver->text("mcAvatarPane.txtAttP"), std::to_string(client->attP));
            EXPECT_EQ(beastPane().mcQuality->shown(), server.quality);
        }
    }
    /// Whether the guide tip of that name shows with its focus frame over the middle of the target.
    bool guideTipOver(const std::string& tipName, const rt::DisplayObject& target) {
        auto built = [&] {
            auto* tip = dynamic_cast<orvane::KUIGuideTip*>(driver->find(tipName));
            return tip && tip->isBuilt() && tip->stage();
        };
        for (int i = 0; i < 120 && !built(); ++i)
            driver->frames(1);
        if (!built())
            return false;
        driver->frames(2); // it moves over its target on the frame after it is built
        rt::DisplayObject* tip = driver->find(tipName);
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(tip);
        rt::DisplayObject* focus = box ? box->getChildByName("focusFlag") : nullptr;
        rt::Rectangle area = (focus ? focus : tip)->getBounds(nullptr);
        rt::Rectangle aim = target.getBounds(nullptr);
        const double x = aim.x + aim.width / 2, y = aim.y + aim.height / 2;
        EXPECT_TRUE(x >= area.x && x <= area.right() && y >= area.y && y <= area.bottom())
            << tipName << " frames " << area.x << "," << area.y << " " << area.width << "x" << area.height
            << ", its target's middle is " << x << "," << y;
        return true;
    }

    /// The feed row whose middle the guide tip's focus frame covers, or null.
    game::BeastFeedEqItem* rowUnderTheTip(const std::string& tipName) {
        for (int i = 0; i < 120; ++i) {
            auto* tip = dynamic_cast<orvane::KUIGuideTip*>(driver->find(tipName));
            if (tip && tip->isBuilt() && tip->stage() && tip->focus()) {
                driver->frames(2);
                rt::Rectangle area = tip->focus()->getBounds(nullptr);
                for (game::BeastFeedEqItem* row : feedRows()) {
                    rt::Rectangle bounds = row->skin()->getBounds(nullptr);
                    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
                    if (x >= area.x && x <= area.right() && y >= area.y && y <= area.bottom())
                        return row;
                }
                return nullptr;
            }
            driver->frames(1);
        }
        return nullptr;
    }

    /// The refusal's text shows in an alert, which the player closes.
    void closeTheAlert(int textId) {
        driver->wait("KUI_MsgBoxUI.bnOK");
        EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), game::Language::getDisplayText(textId));
        driver->tap("KUI_MsgBoxUI.bnOK");
        driver->frames(6);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    }
};

} // namespace journeys
