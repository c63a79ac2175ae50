#pragma once
// The steps of the shop that journeys chain: opening it from the hub's shop button or the top
// bar, choosing a tab, tapping a goods row, buying it through the question box, and the check
// that coins, diamonds, arena score and bag agree on screen, in the client and on the server.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/shop/models/ShopModel.h"
#include "game/modules/shop/views/ShopItem.h"
#include "game/modules/shop/views/ShopWindow.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/PasswordHash.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/Store.h"

namespace journeys {

class ShopSteps : public BattleJourneyFixture {
protected:
    /// Goods of the built content: one for each currency, and one sold from level 40 on.
    static constexpr int POTION_FOR_COINS = 300001;
    static constexpr int REVIVAL_STONE_FOR_DIAMONDS = 300002;
    static constexpr int STONE_FOR_SCORE = 300003;
    static constexpr int EGG_FOR_DIAMONDS = 300005;
    static constexpr int STONES_FROM_LEVEL_40 = 300009;
    /// How long an answer of the server inside the process may take, in frames.
    static constexpr int ANSWER_FRAMES = 120;

    game::ShopWindow& shop() { return *registry().fetchView<game::ShopWindow>(); }
    bool shopShown() { return registry().hasSingleton<game::ShopWindow>() && shop().isShow(); }

    /// Taps a button of the hub ("bnShop", "bnAddGlod", "bnAddEnergy") and waits for the rows.
    void openTheShopWith(const std::string& button) {
        driver->tap(button);
        for (int i = 0; i < ANSWER_FRAMES * 2 && !(shopShown() && rowsBuilt()); ++i)
            driver->frames(1);
        ASSERT_TRUE(shopShown()) << button << " opens the shop";
        driver->frames(10);
    }
    void closeTheShop() {
        driver->tap("bnQuitWindow");
        driver->frames(10);
        EXPECT_FALSE(shopShown());
    }
    void showTab(int tab) {
        driver->tap(tab == game::ShopModule::TYPE_SCORE ? "bnScore" : "bnAll");
        for (int i = 0; i < 24 && !rowsBuilt(); ++i)
            driver->frames(1);
        driver->frames(6);
        ASSERT_EQ(shop().selectedTab(), tab);
    }
    bool rowsBuilt() {
        return shop().mcList && shop().mcList->numItems() == static_cast<int>(listedGoods().size());
    }
    /// The goods that the tab shown lists, in order.
    std::vector<int> listedGoods() {
        std::vector<int> ids;
        game::ShopModel& model = *registry().fetchModel<game::ShopModel>();
        const rt::Value& list =
            shop().selectedTab() == game::ShopModule::TYPE_SCORE ? model.getArenaScore() : model.getAllItem();
        for (const rt::Value& row : list.asArray()->dense)
            ids.push_back(row.as<game::CStoreGoodsVo>()->id);
        return ids;
    }
    /// The rows as they stand: the goods id of each.
    std::vector<int> rowsShown() {
        std::vector<int> ids;
        for (const rt::Ref<orvane::ListItem>& item : shop().mcList->allItems())
            if (auto* row = dynamic_cast<game::ShopItem*>(item.get()); row && row->goods())
                ids.push_back(row->goods()->id);
        return ids;
    }
    game::ShopItem* rowOf(int goods) {
        for (const rt::Ref<orvane::ListItem>& item : shop().mcList->allItems())
            if (auto* row = dynamic_cast<game::ShopItem*>(item.get());
                row && row->goods() && row->goods()->id == goods)
                return row;
        return nullptr;
    }
    void tapGoods(int goods) {
        game::ShopItem* row = rowOf(goods);
        ASSERT_TRUE(row) << goods << " is listed";
        rt::Rectangle bounds = row->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(2);
        ASSERT_TRUE(row->selected()) << "the tapped row is chosen";
    }
    /// Taps the row and the buy button, says yes, and waits for the answer; a name pictures the
    /// question first.
    void buy(int goods, const std::string& shotOfTheQuestion = {}) {
        ASSERT_NO_FATAL_FAILURE(tapGoods(goods));
        const std::size_t sent = sentCount("Shopping");
        driver->tap("btnBuy");
        driver->frames(2);
        ASSERT_TRUE(driver->find("bnYes")) << "the shop asks first";
        if (!shotOfTheQuestion.empty())
            shot(shotOfTheQuestion);
        driver->tap("bnYes");
        for (int i = 0; i < ANSWER_FRAMES && sentCount("Shopping") == sent; ++i)
            driver->frames(1);
        ASSERT_EQ(sentCount("Shopping"), sent + 1);
        driver->frames(24);
    }
    /// Closes the server's refusal, which shows its state's text: in the common box, or in the
    /// box of its own that short diamonds have.
    std::string readTheRefusal() {
        if (!driver->find("bnOK"))
            return {};
        std::string text = driver->text(driver->find("txtContent") ? "txtContent" : "txtMessage");
        driver->tap("bnOK");
        driver->frames(4);
        return text;
    }

    /// What the role pays with and holds.
    /// The top bar shows the client's coins and diamonds, and the client holds what the server does.
    Purse expectTheSameOnScreenAndOnTheServer(const std::string& when) {
        Purse client = clientPurse();
        Purse server = serverPurse();
        EXPECT_EQ(client, server) << when << "\nclient: " << describe(client)
                                  << "\nserver: " << describe(server);
        EXPECT_EQ(driver->text("txtGold"), std::to_string(client.coins)) << when;
        EXPECT_EQ(driver->text("txtCurrency"), std::to_string(client.diamonds)) << when;
        return server;
    }
    /// The price of the goods row, and what one purchase of it puts into the bag.
    static Purse afterBuying(Purse wealth, const game::CStoreGoodsVo& goods) {
        (goods.currency == 1   ? wealth.coins
         : goods.currency == 2 ? wealth.diamonds
                               : wealth.score) -= goods.price;
        for (const rt::Value& entry : goods.cidList.asArray()->dense) {
            const std::string text = entry.toString();
            const std::string::size_type colon = text.find(':');
            wealth.bag[rt::Value(text.substr(0, colon)).toInt()] +=
                colon == std::string::npos ? 1 : rt::Value(text.substr(colon + 1)).toInt();
        }
        return wealth;
    }

    /// Makes the veteran's account and role on the server before anybody signs in, with only
    /// this much to pay with.
    void makeAPoorVeteran(int coins, int diamonds, int score) {
        practice::Store& store = driver->server()->store();
        const double now = driver->host().epochMillis();
        practice::Account account = store.createAccount(VETERAN, practice::PasswordHash::make(PASSWORD), now);
        practice::RoleStore roles(store);
        practice::Role role =
            practice::RoleMaker::makeVeteran(roles, driver->server()->gameData(), account.id, now);
        store.setDefaultRole(account.id, role.id);
        role = *roles.role(role.id);
        role.coins = coins;
        role.score = score;
        roles.saveRole(role);
        store.setDiamond(account.id, diamonds);
    }
};

} // namespace journeys
