/*
 * Opens the shop window on small goods and language tables and works it by taps. The goods pass
 * from the table through the model, which splits them into two lists, into the rows of the chosen
 * tab; a purchase goes from the chosen row through a question box to a command. Tables and layouts
 * have to be in place before the window is shown, and show() runs the frames the rows need before
 * they can be read or tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/shop/models/ShopModel.h"
#include "game/modules/shop/views/ShopItem.h"
#include "game/modules/shop/views/ShopWindow.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

class ShopWindowTest : public test::RewardsFixture {
protected:
    static constexpr int CURRENCY_FRAMES = 6;

    void SetUp() override {
        RewardsFixture::SetUp();
        fillGoods();
        std::vector<orvane::test::FramePlan> currencies(CURRENCY_FRAMES);
        // The script on the first frame keeps the clip from playing on, so it stays on the frame
        // that a row sets for its currency.
        currencies[0].script = "stop";
        writeFile(orvane::KUIBmpMC::urlOf("CurrencyIcon"),
                  package("Currency", document("Bmpd_9_Currency", currencies)));
        // The layouts are loaded before registerKUI, which needs the window's layout by name.
        shopSkins = layouts().load("shop");
        showMessageBoxes();
        window = registry().fetchView<ShopWindow>();
        window->registerKUI(ShopWindow::LAYOUT);
    }
    void tearDownContent() override {
        clearMessageBoxes();
        window = nullptr;
        shopSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    // The price follows from the id, 300003 costing 3, so the goods in the table all have
    // different prices and a row showing another one's price is caught.
    static rt::Value goods(int id, int goodType, int labelType, int currency = 1) {
        return record({{"id", id},
                       {"goodType", goodType},
                       {"name_lang_id", 891401},
                       {"description_lang_id", 891451},
                       {"icon", "110001"},
                       {"price", id - 300000},
                       {"currency", currency},
                       {"quality", 2},
                       {"labelType", labelType}});
    }
    // Types and labels are mixed on purpose. The types run 1, 3, 2, 1, 3, so each list has to skip
    // entries of the other and still keep the table's order.
    void fillGoods() {
        fillTable<CStoreGoodsDBModel>(table({{"300001", goods(300001, 1, ShopItem::LABEL_HOT)},
                                             {"300002", goods(300002, 3, ShopItem::LABEL_NONE, 3)},
                                             {"300003", goods(300003, 2, ShopItem::LABEL_NEW, 2)},
                                             {"300004", goods(300004, 1, ShopItem::LABEL_NONE)},
                                             {"300005", goods(300005, 3, ShopItem::LABEL_OFF, 3)}}));
        fillTable<CLanguageDBModel>(table({
            {"891401", record({{"id", 891401}, {"zh_cn", "小瓶生命药水"}})},
            {"891451", record({{"id", 891451}, {"zh_cn", "在战斗中恢复少量生命。"}})},
            {"890853", record({{"id", 890853}, {"zh_cn", "购买确认"}})},
            {"890854", record({{"id", 890854}, {"zh_cn", "确定要购买这件商品吗？"}})},
        }));
    }

    // A null param names no tab, which leaves the choice to the window.
    void show(rt::Value param = nullptr) {
        window->show(false, param);
        frames(6);
    }
    // Reads the ids from the data the list items hold, in list order; an item whose data is not a
    // goods row is left out.
    std::vector<int> idsListed() {
        std::vector<int> ids;
        for (const rt::Ref<orvane::ListItem>& item : window->mcList->allItems())
            if (rt::Ref<CStoreGoodsVo> row = item->data().as<CStoreGoodsVo>())
                ids.push_back(row->id);
        return ids;
    }
    // A missing index makes at() throw and an item of another type makes the cast throw, so a
    // wrong row ends the test instead of being read.
    ShopItem& row(std::size_t index) {
        return dynamic_cast<ShopItem&>(*window->mcList->allItems().at(index));
    }
    void tapBuy() { tapMiddleOf(*window->btnBuy); }

    rt::Ref<ShopWindow> window;
    rt::Ref<rt::Package> shopSkins;

private:
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        // The three label pictures share one place, since a row shows one of them at most.
        library.sprite("KUI_ShopItemUI",
                       {picture("bg", "Bmp_Row", 0, 0), clip("mcBg", "KUI_ItemBgWithColor", 8, 8),
                        empty("ldIcon", 8, 8, 76, 76), text("txtName", 94, 8, 176),
                        clip("mcCoin", "CurrencyIcon", 94, 54), text("txtPrice", 136, 58),
                        picture("mcHot", "Bmp_Face", 270, 6), picture("mcNew", "Bmp_Face", 270, 6),
                        picture("mcOff", "Bmp_Face", 270, 6)});
        // The pane is 696 wide and a row 336, so two rows of goods fit side by side.
        library.sprite("KUI_ShopListPane", {empty("mcContainer", 0, 0, 696, 408)});
        // The window's parts are placed around its origin: the 820 wide background starts at -410
        // and so reaches to 410.
        library.sprite("KUI_ShopUI",
                       {picture("bg", "Bmp_Pane", -410, -300), button("bnAll", -376, -256),
                        button("bnScore", -240, -256), part("mcList", "KUI_ShopListPane", -374, -184),
                        button("btnBuy", -74, 250), picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Row", 336, 92).picture("Bmp_Pane", 820, 620);
        return library;
    }
};

TEST_F(ShopWindowTest, TheModelSplitsTheGoodsOnceInTableOrderWithTheScoreGoodsApart) {
    ShopModel& model = *registry().fetchModel<ShopModel>();
    std::vector<int> all;
    for (const rt::Value& row : model.getAllItem().asArray()->dense)
        all.push_back(row.as<CStoreGoodsVo>()->id);
    std::vector<int> score;
    for (const rt::Value& row : model.getArenaScore().asArray()->dense)
        score.push_back(row.as<CStoreGoodsVo>()->id);
    EXPECT_EQ(all, (std::vector<int>{300001, 300003, 300004})) << "every type but 3, the goods type 2 too";
    EXPECT_EQ(score, (std::vector<int>{300002, 300005}));
    // Asking twice has to give the same array, not a second one built from the table.
    EXPECT_EQ(model.getAllItem().asArray(), model.getAllItem().asArray()) << "split once";
}

TEST_F(ShopWindowTest, AnOpeningShowsTheTabItNamesAndOneThatNamesNoneKeepsTheLastTab) {
    show();
    EXPECT_EQ(window->selectedTab(), ShopModule::TYPE_ALL) << "the first opening without a tab";
    EXPECT_EQ(idsListed(), (std::vector<int>{300001, 300003, 300004}));
    window->hide();

    // The window has been open on the other tab, so a tab named by the opening wins over the one
    // kept from before.
    show(rt::Value(ShopModule::TYPE_SCORE));
    EXPECT_EQ(window->selectedTab(), ShopModule::TYPE_SCORE) << "as the arena opens it";
    EXPECT_EQ(idsListed(), (std::vector<int>{300002, 300005}));
    window->hide();

    show();
    EXPECT_EQ(window->selectedTab(), ShopModule::TYPE_SCORE) << "the hub's opening names no tab";
    EXPECT_EQ(idsListed(), (std::vector<int>{300002, 300005}));

    tapMiddleOf(*window->bnAll->skin());
    frames(4);
    EXPECT_EQ(window->selectedTab(), ShopModule::TYPE_ALL);
    EXPECT_EQ(idsListed(), (std::vector<int>{300001, 300003, 300004}));
}

TEST_F(ShopWindowTest, AFirstOpeningOnATabThatTheWindowLacksShowsAllGoods) {
    // No tab has been chosen before, so there is no last one to fall back on and the window takes
    // the tab of all goods.
    show(rt::Value(7));
    EXPECT_EQ(window->selectedTab(), ShopModule::TYPE_ALL);
    EXPECT_EQ(idsListed(), (std::vector<int>{300001, 300003, 300004}));
}

TEST_F(ShopWindowTest, BuyAsksAboutTheTappedRowAndATabChangeLeavesNoRowToBuy) {
    show();
    tapBuy();
    EXPECT_EQ(boxes->numChildren(), 0) << "no row chosen: nothing is asked";

    // Row 1 is the second of the all-goods tab, 300003, as 300002 is a score good. That is the id
    // expected in the command below.
    tapMiddleOf(*row(1).skin());
    ASSERT_EQ(window->mcList->selectedIndex(), 1);
    tapBuy();
    // answerBox can fail fatally, which alone would only leave the helper; the wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(answerBox("bnNo"));
    EXPECT_TRUE(commandsSent().empty()) << "no: nothing is bought";
    tapBuy();
    ASSERT_NO_FATAL_FAILURE(answerBox("bnYes"));
    // Two boxes have been answered by now, and the one command comes from the second.
    ASSERT_EQ(commandsSent(), std::vector<std::string>{"Shopping"});
    EXPECT_EQ(lastIntSent(), 300003);
    EXPECT_EQ(window->mcList->selectedIndex(), 1) << "the row stays chosen after a purchase";

    tapMiddleOf(*window->bnScore->skin());
    frames(4);
    // -1 means that no row is chosen. An index carried over from the other tab would point at
    // different goods.
    EXPECT_EQ(window->mcList->selectedIndex(), -1);
    tapBuy();
    EXPECT_EQ(boxes->numChildren(), 0) << "the other tab's rows are not chosen yet";
}

TEST_F(ShopWindowTest, ALongListFlingsAndComesToRestAtItsEnd) {
    // Six rows of goods: a page and a half.
    rt::Value rows = rt::Value::object();
    for (int id = 300001; id <= 300012; ++id)
        rows.set(std::to_string(id), goods(id, 1, ShopItem::LABEL_NONE));
    // The table is replaced before the window first opens, because the model splits the goods once
    // and keeps the result. All twelve are of type 1 and so land on the first tab.
    fillTable<CStoreGoodsDBModel>(rows);
    show();
    frames(4);
    const int end = window->mcList->maxScrollV();
    // Without a scroll range the check at the end would hold at 0 and prove nothing.
    ASSERT_GT(end, 0);

    rt::Rectangle bounds = window->mcList->getBounds(&stage());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    host_->press(x, y);
    // The finger goes up by 20 a frame, 120 in all, so the list still has speed when it is
    // released and the fling has to be stopped at the end.
    for (int step = 1; step <= 6; ++step) {
        frames(1);
        host_->move(x, y - 20 * step);
    }
    host_->release(x, y - 120);
    // Gives the fling time to run out; the position is judged only once the list is at rest.
    frames(30);
    EXPECT_EQ(window->mcList->verticalPosition(), end)
        << "neither back to the page's start nor past the last row";
}

TEST_F(ShopWindowTest, ARowShowsItsGoodsAndOnlyItsOwnLabel) {
    show();
    struct Case {
        std::size_t row;
        bool hot, isNew, off;
        int currency;
    };
    // The rows are 300001, 300003 and 300004: hot with currency 1, new with currency 2, and no
    // label with currency 1.
    for (const Case& c :
         {Case{0, true, false, false, 1}, Case{1, false, true, false, 2}, Case{2, false, false, false, 1}}) {
        ShopItem& item = row(c.row);
        EXPECT_EQ(textOf(item.txtName), "小瓶生命药水");
        EXPECT_EQ(textOf(item.txtPrice), std::to_string(item.goods()->price));
        EXPECT_EQ(frameOf(item.mcCoin), c.currency) << c.row;
        // The goods all have quality 2, which picks frame 2 of the background.
        EXPECT_EQ(frameOf(item.mcBg), 2) << "the quality's frame";
        EXPECT_EQ(item.mcHot->visible(), c.hot) << c.row;
        EXPECT_EQ(item.mcNew->visible(), c.isNew) << c.row;
        EXPECT_EQ(item.mcOff->visible(), c.off) << c.row;
        EXPECT_EQ(item.tipData().toString(), "在战斗中恢复少量生命。");
        ASSERT_TRUE(item.icon());
    }
    tapMiddleOf(*window->bnScore->skin());
    frames(4);
    // On the score tab row 1 is 300005, which carries the off label, and row 0 is 300002, which
    // has none.
    EXPECT_TRUE(row(1).mcOff->visible());
    EXPECT_FALSE(row(0).mcOff->visible() || row(0).mcHot->visible() || row(0).mcNew->visible());
}

} // namespace
} // namespace game
