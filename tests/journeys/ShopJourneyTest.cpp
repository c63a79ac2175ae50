// The shop on the built content: the veteran opens it from the hub's shop button and from the top
// bar, looks at both tabs, buys with coins, diamonds and arena score, and after each purchase the
// top bar, the client and the server hold the same; goods of a higher level are refused. A role
// that the server has left poor is refused each currency and keeps what it had. On a copy of the
// content with long names and no score goods, the rows and the empty tab are looked at on three
// screens.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/Zlib.h"
#include "tests/journeys/support/ShopSteps.h"

namespace journeys {
namespace {

// These scenarios drive the shop through the steps inherited from ShopSteps and follow one
// expected purse through each run. A successful purchase moves that purse on by the record of the
// goods bought, a refusal leaves it as it was, and either way it is compared with what screen and
// server report. Altered content has to be written before the game starts on it, and a poor role
// has to be made before it signs in. The helpers of this class prepare those two starting points.
class ShopJourney : public ShopSteps {
protected:
    /// A copy of the built content whose goods are named at length and sold for coins and
    /// diamonds only, so that the score tab is empty.
    std::filesystem::path contentWithLongNamesAndNoScoreGoods() {
        std::filesystem::path content = copyOfBuiltContent();
        // No overwrite option is given, so this copy throws if a file is already at its target.
        // Neither tree may hold these files in the copy beforehand.
        for (const char* part : {"assets/res", "assets/config"})
            std::filesystem::copy(builtContent() / part, content / part,
                                  std::filesystem::copy_options::recursive);
        std::filesystem::path total = content / "gameres/config/total.bin";
        std::ifstream in(total, std::ios::binary);
        rt::Bytes packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The same path is opened for writing further down, so the reading stream is closed once
        // all its bytes are in memory.
        in.close();
        rt::Value tables = rt::Amf3Reader::decode(rt::Zlib::inflate(packed));
        // A reference into the decoded tables: rows erased through it are missing from what is
        // encoded at the end.
        auto& goods = tables.asObject()->find("CStoreGoods")->asObject()->members;
        // Taking out the rows of type 3 empties the score tab. It happens before the renaming, so
        // only goods that remain get the long name.
        std::erase_if(goods, [](const auto& row) { return row.second["goodType"].toInt() == 3; });
        rt::ValueObject& texts = *tables.asObject()->find("CLanguage")->asObject();
        for (const auto& [key, row] : goods) {
            rt::Value text = rt::Value::object();
            text.set("id", row["name_lang_id"]);
            text.set("zh_cn", "传说中失落王国遗留下来的神秘宝物礼盒（限量珍藏版）");
            text.set("en_us",
                     "A mysterious treasure chest left by a lost kingdom of legend (limited edition)");
            // Texts are keyed by the name's language id as a string. Goods that share a name id
            // write the same entry again, which changes nothing.
            texts.set(row["name_lang_id"].toString(), text);
        }
        // Packing mirrors the reading above: encode to AMF3 first, then deflate.
        rt::Bytes bytes = rt::Zlib::deflate(rt::Amf3Writer::encode(tables));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(total, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return content;
    }
    // The purse is set between making the driver and signing in, so the role is already poor when
    // play starts. A fatal failure only leaves this method, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void startPoor(int coins, int diamonds, int score) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(makeAPoorVeteran(coins, diamonds, score));
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        startTheRole();
    }
    // Reads the running client's own table, so the game must be started. Callers dereference the
    // result at once and must pass the id of goods in that table.
    rt::Ref<game::CStoreGoodsVo> goods(int id) {
        return registry().fetchModel<game::CStoreGoodsDBModel>()->getCStoreGoodsVo(id);
    }
};

TEST_F(ShopJourney, TheVeteranBuysWithEachCurrencyAndTheTopBarAndTheServerAgree) {
    enterTheHub();
    Purse wealth = expectTheSameOnScreenAndOnTheServer("before the shop");
    ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnShop"));
    EXPECT_EQ(shop().selectedTab(), game::ShopModule::TYPE_ALL);
    EXPECT_EQ(rowsShown(), listedGoods());
    EXPECT_EQ(rowsShown().size(), 8u) << "a full page";
    EXPECT_FALSE(driver->find("txtEmpty"));
    EXPECT_TRUE(driver->find("txtGold")) << "the top bar stays over the shop";
    shot("shop-all-goods");

    for (int id : {POTION_FOR_COINS, REVIVAL_STONE_FOR_DIAMONDS, EGG_FOR_DIAMONDS}) {
        ASSERT_NO_FATAL_FAILURE(buy(id, id == POTION_FOR_COINS ? "shop-question" : ""));
        EXPECT_EQ(readTheRefusal(), "") << id;
        // The next purse is worked out from the last expected one and the goods' record, not from
        // what the screen shows, so a wrong charge cannot become the new expectation.
        wealth = afterBuying(wealth, *goods(id));
        EXPECT_EQ(expectTheSameOnScreenAndOnTheServer("after buying " + std::to_string(id)), wealth);
    }
    shot("shop-after-buying");

    ASSERT_NO_FATAL_FAILURE(buy(STONES_FROM_LEVEL_40));
    EXPECT_EQ(readTheRefusal(), "您的等级还不够，无法购买这件商品。");
    // The purse is not moved on here: a refusal must cost nothing.
    EXPECT_EQ(expectTheSameOnScreenAndOnTheServer("after the refusal"), wealth);

    ASSERT_NO_FATAL_FAILURE(showTab(game::ShopModule::TYPE_SCORE));
    EXPECT_EQ(rowsShown(), listedGoods());
    EXPECT_EQ(shop().mcList->selectedIndex(), -1) << "the tab change leaves no row chosen";
    driver->tap("btnBuy");
    // Two frames give a question time to appear, so that its absence means something.
    driver->frames(2);
    EXPECT_FALSE(driver->find("bnYes")) << "nothing to buy until a row is tapped";
    shot("shop-score-goods");
    ASSERT_NO_FATAL_FAILURE(buy(STONE_FOR_SCORE));
    wealth = afterBuying(wealth, *goods(STONE_FOR_SCORE));
    EXPECT_EQ(expectTheSameOnScreenAndOnTheServer("after buying with score"), wealth);

    ASSERT_NO_FATAL_FAILURE(closeTheShop());
    ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnAddGlod"));
    EXPECT_EQ(shop().selectedTab(), game::ShopModule::TYPE_SCORE)
        << "an opening without a tab keeps the last";
    ASSERT_NO_FATAL_FAILURE(closeTheShop());
    ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnAddEnergy"));
    ASSERT_NO_FATAL_FAILURE(closeTheShop());
}

TEST_F(ShopJourney, APoorRoleIsRefusedEachCurrencyAndKeepsWhatItHas) {
    // Each amount must stay below the price of the goods tried in that currency, or the purchase
    // would go through.
    ASSERT_NO_FATAL_FAILURE(startPoor(5, 3, 10));
    const Purse wealth = expectTheSameOnScreenAndOnTheServer("the poor role");
    ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnShop"));
    struct Case {
        int goods;
        int tab;
        const char* refusal;
    };
    for (const Case& c : {Case{POTION_FOR_COINS, game::ShopModule::TYPE_ALL, "金币不足。"},
                          Case{REVIVAL_STONE_FOR_DIAMONDS, game::ShopModule::TYPE_ALL,
                               "你的钻石不够了，去商城补充一些再来吧！"},
                          Case{STONE_FOR_SCORE, game::ShopModule::TYPE_SCORE, "竞技场积分不足。"}}) {
        // The tab is changed only when needed. The first two cases share the tab of all goods, so
        // only the third, for score, switches.
        if (shop().selectedTab() != c.tab) {
            ASSERT_NO_FATAL_FAILURE(showTab(c.tab));
        }
        ASSERT_NO_FATAL_FAILURE(buy(c.goods));
        if (c.goods == POTION_FOR_COINS)
            shot("shop-refused");
        EXPECT_EQ(readTheRefusal(), c.refusal) << c.goods;
        EXPECT_EQ(expectTheSameOnScreenAndOnTheServer("after the refusal of " + std::to_string(c.goods)),
                  wealth);
    }
}

TEST_F(ShopJourney, LongNamesFitTheirRowsAndAnEmptyTabShowsNoRowOnEveryScreen) {
    const std::filesystem::path content = contentWithLongNamesAndNoScoreGoods();
    for (auto [width, height] : {std::pair{1280, 768}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        // The hub is entered with a width only; the height goes through this field and must be set
        // first.
        screenHeight = height;
        enterTheHub(content, width);
        ASSERT_NO_FATAL_FAILURE(openTheShopWith("bnShop"));
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (int id : rowsShown()) {
            game::ShopItem& row = *rowOf(id);
            // A name that wraps onto too many lines makes the text taller than its field.
            EXPECT_LE(row.txtName->textHeight(), row.txtName->height()) << "the name fits its row";
        }
        shot("shop-long-names-" + size);
        ASSERT_NO_FATAL_FAILURE(showTab(game::ShopModule::TYPE_SCORE));
        EXPECT_TRUE(rowsShown().empty());
        EXPECT_TRUE(driver->find("txtEmpty")) << "the empty tab says so";
        shot("shop-empty-" + size);
        // Each size runs on a driver of its own, so this one is let go before the next pass.
        driver.reset();
    }
}

} // namespace
} // namespace journeys
