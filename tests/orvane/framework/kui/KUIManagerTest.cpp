/*
 * Tests the layout manager's two stores and what it builds from them: bitmaps shared by reference
 * count, and layout items decoded once and turned into a fresh element tree for each request. It
 * also covers names that hold no usable layout, the asset utility that asks the manager for
 * sprites, and what carries over when the manager is disposed. A bitmap is taken and given back
 * under a holder's address, and the count per holder decides when it is freed.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIEmptySprite.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUIImage.h"
#include "orvane/framework/kui/KUILabel.h"
#include "orvane/framework/kui/KUINumber.h"
#include "orvane/framework/kui/KUIScale9Sprite.h"
#include "orvane/framework/kui/KUIScrollBar.h"
#include "orvane/framework/kui/KUISprite.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

class KUIManagerTest : public test::KUIFixture {
protected:
    // The entries cover the lookups that go another way: KUI_Alias has no children and carries the
    // id of KUI_Panel, KUI_Plain is a record that is not a sprite item, and KUI_Broken holds raw
    // bytes for which getSprite must throw.
    void SetUp() override {
        KUIFixture::SetUp();
        package = test::LayoutLibrary()
                      .item("KUI_MainUI", spriteItem("KUI_MainUI", {child<KUIImageChildVO>("imgBg", "Bmp_Bg"),
                                                                    child<KUILabelChildVO>("txtName"),
                                                                    child<KUIEmptyChildVO>("ldIcon"),
                                                                    child("mcPanel", "KUI_Panel")}))
                      .item("KUI_Panel", spriteItem("KUI_Panel", {child<KUIImageChildVO>("img", "Bmp_Bg")}))
                      .item("KUI_Alias", spriteItem("KUI_Panel", {}, "Alias"))
                      .item("KUI_Plain", rt::make<KUILibItemDescVO>())
                      .bytes("KUI_Broken", {0x0A, 0xFF, 0xFF})
                      .picture("Bmp_Bg", 8, 4)
                      .load();
    }
};

TEST_F(KUIManagerTest, ABitmapIsSharedByCountAndFreedWithItsLastReference) {
    // Only the addresses matter: they identify the holders, and the values are not read.
    int a = 0, b = 0, c = 0; // three holders
    auto first = manager().getBitmapData("Bmp_Bg", &a);
    auto second = manager().getBitmapData("Bmp_Bg", &b);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 2);
    manager().recycleBitmapData(first, &a);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 1);
    EXPECT_FALSE(first->disposed());
    manager().recycleBitmapData(second, &b);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 0);
    EXPECT_TRUE(first->disposed());
    // The last reference freed the first bitmap, so asking again must make a new one and not hand
    // out the disposed one.
    auto third = manager().getBitmapData("Bmp_Bg", &c);
    EXPECT_NE(third, first);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 1);

    // Giving back null is ignored and takes nothing from the reference that c still holds.
    manager().recycleBitmapData(nullptr, &c);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 1);
    auto stranger = rt::make<rt::BitmapData>(2, 2);
    manager().recycleBitmapData(stranger, &c); // never handed out: disposed at once
    EXPECT_TRUE(stranger->disposed());
}

TEST_F(KUIManagerTest, GivingABitmapBackTwiceLeavesItToItsOtherHolders) {
    int a = 0, b = 0;
    auto shared = manager().getBitmapData("Bmp_Bg", &a);
    manager().getBitmapData("Bmp_Bg", &a); // one holder may take two references
    manager().getBitmapData("Bmp_Bg", &b);
    manager().recycleBitmapData(shared, &a);
    manager().recycleBitmapData(shared, &a);
    // Holder a took two of the three references. Its third return must not eat into b's: the count
    // goes 3, 2, 1 and stays at 1 until b gives its own back.
    manager().recycleBitmapData(shared, &a); // one more than it took
    EXPECT_FALSE(shared->disposed());
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 1);
    manager().recycleBitmapData(shared, &b);
    EXPECT_TRUE(shared->disposed());
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 0);
}

TEST_F(KUIManagerTest, AnItemIsDecodedOnceAndEverySpriteIsATreeOfItsOwn) {
    auto item = manager().getLibItemVOBy("KUI_MainUI");
    // Equal pointers mean that the second request was served from the cache.
    EXPECT_EQ(manager().getLibItemVOBy("KUI_MainUI"), item);
    auto a = manager().getSprite("KUI_MainUI");
    auto b = manager().getSprite("KUI_MainUI");
    EXPECT_EQ(a->name(), "KUI_MainUI");
    EXPECT_NE(a->namedChild("txtName"), b->namedChild("txtName"));
    // Writes to one tree; if the two shared elements, the change would show up in b below.
    rt::cast<KUILabel>(a->namedChild("txtName"))->setLabel("changed");
    EXPECT_EQ(rt::cast<KUILabel>(b->namedChild("txtName"))->label(), "Label");
    // Elements write to their own copies, never to the cached item.
    rt::cast<KUIEmptySprite>(a->namedChild("ldIcon"))->setWidth(7);
    // Index 2 is ldIcon, the third child in the layout. The cached record must still say 100 after
    // the element built from it was set to 7, or later sprites would start with the changed width.
    auto cachedEmpty = rt::cast<KUISpriteLibItemVO>(item)->children.items[2];
    EXPECT_EQ(cachedEmpty->width, 100);
}

TEST_F(KUIManagerTest, ALayoutBuildsTheChildrenOfTheItemThatItsIdNames) {
    // The item's own child list is empty. The child img can only come from KUI_Panel, which its id
    // names, while the sprite's name is the item's own.
    auto sprite = manager().getSprite("KUI_Alias");
    EXPECT_EQ(sprite->name(), "Alias");
    EXPECT_TRUE(rt::cast<KUIImage>(sprite->namedChild("img")));
}

TEST_F(KUIManagerTest, EachRecordTypeBecomesItsElement) {
    auto sprite = manager().getSprite("KUI_MainUI");
    EXPECT_TRUE(rt::cast<KUIImage>(sprite->namedChild("imgBg")));
    EXPECT_TRUE(rt::cast<KUILabel>(sprite->namedChild("txtName")));
    EXPECT_TRUE(rt::cast<KUIEmptySprite>(sprite->namedChild("ldIcon")));
    auto nested = rt::cast<KUISprite>(sprite->namedChild("mcPanel"));
    ASSERT_TRUE(nested);
    EXPECT_TRUE(rt::cast<KUIImage>(nested->namedChild("img")));
    // These record types do not occur in the loaded layouts, so they go to createChild directly.
    // Button, scroll bar and guide tip refer to a loaded item by itemId; the number and the
    // nine-part sprite are made from bare records.
    auto button = rt::make<KUIButtonChildVO>();
    button->itemId = "KUI_Panel";
    EXPECT_TRUE(rt::cast<KUIButton>(manager().createChild(button)));
    auto bar = rt::make<KUIScrollBarChildVO>();
    bar->itemId = "KUI_Panel";
    EXPECT_TRUE(rt::cast<KUIScrollBar>(manager().createChild(bar)));
    auto tip = rt::make<KUIGuideTipChildVO>();
    tip->itemId = "KUI_Panel";
    EXPECT_TRUE(rt::cast<KUIGuideTip>(manager().createChild(tip)));
    EXPECT_TRUE(rt::cast<KUINumber>(manager().createChild(rt::make<KUINumberChildVO>())));
    EXPECT_TRUE(rt::cast<KUIScale9Sprite>(manager().createChild(rt::make<KUIScale9SpriteChildVO>())));
}

TEST_F(KUIManagerTest, NamesThatHoldNoSpriteItemFailAndCacheNothing) {
    try {
        manager().getSprite("KUI_Nowhere");
        // Reached only if getSprite did not throw. FAIL records the failure and returns from the
        // test, so the catch below does not hide it.
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "指定的类定义不存在：KUI_Nowhere");
    }
    EXPECT_THROW(manager().getSprite("KUI_Broken"), Error);
    EXPECT_THROW(manager().getSprite("KUI_Plain"), Error);
    // The name exists, but as a picture and not as a layout; that must fail just like a name that
    // does not exist.
    EXPECT_THROW(manager().getSprite("Bmp_Bg"), Error);
    EXPECT_THROW(manager().getSprite("KUI_Broken"), Error); // tried again, not cached
}

TEST_F(KUIManagerTest, TheAssetUtilityAsksForLayoutsFirstAndFallsBackToSymbols) {
    // Called for its effect alone: the asset utility can answer with layouts once the manager
    // exists.
    manager();
    AssetUtil& util = AssetUtil::Instance();
    EXPECT_TRUE(rt::cast<KUISprite>(util.getSpriteBy("KUI_MainUI")));
    util.registerClass("game.ui.Symbol", [] { return rt::Ref<rt::Object>(rt::make<rt::Sprite>()); });
    auto symbol = util.getSpriteBy("game.ui.Symbol");
    // The class table belongs to a shared instance, so the entry is removed before the checks; a
    // failing one could otherwise leave it to later tests.
    util.unregisterClass("game.ui.Symbol");
    // A sprite that is not a KUISprite can only have come from the registered class, not from a
    // layout.
    EXPECT_TRUE(symbol && !rt::cast<KUISprite>(symbol));
    EXPECT_TRUE(loggedStart("AssetUtil: no layout for game.ui.Symbol"));
    EXPECT_THROW(util.getSpriteBy("KUI_Nowhere"), Error);
}

TEST_F(KUIManagerTest, AfterDisposeANewManagerStartsEmptyAndOldBitmapsAreFreed) {
    // Kept only to compare addresses; nothing may be called through it after the disposal.
    KUIManager* old = &manager();
    auto bitmap = manager().getBitmapData("Bmp_Bg", this);
    auto item = manager().getLibItemVOBy("KUI_Panel");
    manager().dispose();
    EXPECT_TRUE(bitmap->disposed());
    EXPECT_FALSE(KUIManager::exists());
    EXPECT_NE(&manager(), old);
    EXPECT_EQ(manager().bitmapCount("Bmp_Bg"), 0);
    // The old record is still held by item, so its address cannot have been reused, and a
    // different pointer proves a new decoding.
    EXPECT_NE(manager().getLibItemVOBy("KUI_Panel"), item);
    manager().recycleBitmapData(bitmap,
                                this); // given back to the new manager: nothing counted, nothing breaks
    // The utility must reach the new manager; a link to the disposed one would break here.
    EXPECT_TRUE(rt::cast<KUISprite>(AssetUtil::Instance().getSpriteBy("KUI_MainUI")));
}

} // namespace
} // namespace orvane
