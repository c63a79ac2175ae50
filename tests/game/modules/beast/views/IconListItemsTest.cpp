/*
 * Checks the small icon items that show a reward, a beast or a unit over the goods icon layout.
 * Each test makes an item through the fixture, gives it a record with setData() and lets frames
 * pass before it reads the icon, the frame and the texts. Tips are read from tipData(). Giving the
 * same item a second record, or none, shows what it clears and what it keeps.
 */
#include <gtest/gtest.h>

#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "game/modules/beast/views/SimpleBeastIconListItem.h"
#include "game/modules/beast/views/SimpleCunitIconListItem.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/kui/KUISprite.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

// Keeps a reference to each item it makes, so that teardown can dispose them.
class IconListItemsTest : public test::RewardsFixture {
protected:
    // The items are disposed and released before the base fixture takes its content down, as they
    // still hold skins from that content.
    void tearDownContent() override {
        for (const rt::Ref<BaseIconListItem>& item : items)
            item->dispose();
        items.clear();
        RewardsFixture::tearDownContent();
    }
    /// An item over the goods icon layout, on the stage.
    template <class Item>
    rt::Ref<Item> item() {
        auto made = rt::make<Item>();
        rt::Ref<orvane::KUISprite> skin =
            orvane::KUIManager::Instance().getSprite(GeneralGoodsItemView::LAYOUT);
        stage().addChild(skin);
        made->setSkin(skin);
        items.push_back(made);
        return made;
    }
    // An undefined quantity leaves the key out of the record altogether, which differs from a
    // quantity of 0.
    static rt::Value reward(rt::Value cid, rt::Value qty = {}) {
        rt::Value datum = rt::Value::object().set("cid", std::move(cid));
        if (!qty.isUndefined())
            datum.set("qty", std::move(qty));
        return datum;
    }
    // Gives a readable text when there is no icon, so a failed comparison says so instead of
    // reading through a null reference.
    static std::string iconLabel(const BaseIconListItem& shown) {
        return shown.icon() ? shown.icon()->label() : "(no icon)";
    }
    std::vector<rt::Ref<BaseIconListItem>> items;
};

TEST_F(IconListItemsTest, AGoodsItemShowsTheIconFrameAndQuantityOfItsRecord) {
    struct Case {
        const char* what;
        rt::Value datum;
        const char* icon;
        int frame;
        const char* quantity;
    };
    // Ids and counts may come as numbers or as digits, and both must lead to the same icon and
    // frame. The frame follows the item's quality, 2 for the egg, and falls back to 1 where there
    // is none.
    const std::vector<Case> cases = {
        {"an egg of quality 2, three of them", reward(220001, 3), "220001", 2, "x3"},
        {"ids and counts as texts, as a mail's rewards carry them", reward("220001", "7"), "220001", 2, "x7"},
        {"coins have no quality: the neutral frame", reward(150001, 500), "150001", 1, "x500"},
        {"no quantity counts as one", reward(110001), "110001", 1, "x1"},
    };
    for (const Case& c : cases) {
        auto goods = item<GeneralGoodsItemView>();
        goods->setData(c.datum);
        frames(2);
        EXPECT_EQ(iconLabel(*goods), c.icon) << c.what;
        EXPECT_EQ(frameOf(goods->mcBg), c.frame) << c.what;
        EXPECT_EQ(textOf(goods->txtQty), c.quantity) << c.what;
    }
}

TEST_F(IconListItemsTest, TheTipNamesTheItemWithTheQualityOfAPieceOfEquipmentFirst) {
    auto piece = rt::make<EquipmentVO>();
    piece->cid = 700001;
    piece->quality = 4; // strengthened above its table's quality
    auto potion = rt::make<ItemVO>();
    potion->cid = 110001;
    auto goods = item<GeneralGoodsItemView>();
    goods->setData(rt::Value(piece));
    // The quality word comes from the piece's own record, here 4, and stands before the name. The
    // potion below is no equipment and gets its bare name.
    EXPECT_EQ(goods->tipData().toString(), "史诗青铜巨剑");
    goods->setData(rt::Value(potion));
    EXPECT_EQ(goods->tipData().toString(), "小瓶生命药水");
}

TEST_F(IconListItemsTest, NoDatumEmptiesTheHolderOnTheNeutralFrame) {
    auto goods = item<GeneralGoodsItemView>();
    // The egg puts the item on frame 2 first, so frame 1 afterwards proves that it was set back.
    goods->setData(reward(220001, 3));
    frames(2);
    goods->setData(nullptr);
    frames(1);
    EXPECT_EQ(goods->ldIcon->numChildren(), 0);
    EXPECT_FALSE(goods->icon());
    EXPECT_FALSE(goods->cData());
    EXPECT_EQ(frameOf(goods->mcBg), 1);
    EXPECT_TRUE(goods->tipData().isNothing());
}

TEST_F(IconListItemsTest, ABeastShowsItsStaticQualityAndItsOwnNameEscaped) {
    auto beast = rt::make<UnitVO>();
    beast->cunitId = 100006;
    beast->quality = 3; // evolved; the frame keeps the table's quality
    beast->name = "<b>火&龙</b>";
    auto slot = item<SimpleBeastIconListItem>();
    slot->setData(rt::Value(beast));
    frames(2);
    EXPECT_EQ(iconLabel(*slot), "100006");
    EXPECT_EQ(frameOf(slot->mcBg), 2);
    // The tip takes markup, so the characters of the name are replaced: "<" becomes "&lt;" and "&"
    // becomes "&amp;".
    EXPECT_EQ(slot->tipData().toString(), "&lt;b&gt;火&amp;龙&lt;/b&gt;");

    // An egg's reward record is no unit, so the slot drops the beast it showed and returns to the
    // neutral frame.
    slot->setData(reward(220001));
    frames(1);
    EXPECT_FALSE(slot->icon()) << "only a beast record fills the slot";
    EXPECT_EQ(frameOf(slot->mcBg), 1);
}

TEST_F(IconListItemsTest, AUnitByItsStaticIdTakesANumberOrDigitsAndNoneKeepsTheFrame) {
    auto unit = item<SimpleCunitIconListItem>();
    unit->setData(rt::Value::object().set("cunitId", "100006"));
    frames(2);
    EXPECT_EQ(iconLabel(*unit), "100006");
    EXPECT_EQ(frameOf(unit->mcBg), 2);
    EXPECT_TRUE(unit->tipData().isNothing());
    unit->setData(nullptr);
    frames(1);
    EXPECT_FALSE(unit->icon());
    // Unlike the goods and beast items, which fall back to frame 1, this one loses its icon but
    // stays on the frame of the last unit.
    EXPECT_EQ(frameOf(unit->mcBg), 2);
}

} // namespace
} // namespace game
