/*
 * Checks that layout descriptors keep their class, members and defaults when they are stored, read
 * back or cloned. Stored forms pass through the AMF3 writer and reader, so the records are rebuilt
 * from decoded bytes and not from the objects that produced them. The fixture registers the class
 * aliases for each test and compares the number of live objects before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/core/ClassAlias.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace orvane {
namespace {

// Every test must let go of all it creates: the live object count at the end has to equal the one
// taken at the start.
class LayoutRecordsTest : public ::testing::Test {
protected:
    // The count is taken before the aliases are registered, so objects kept alive by the
    // registration would show up as a difference too.
    void SetUp() override {
        before_ = rt::Object::liveCount();
        registerLayoutAliases();
    }
    // Collecting first keeps objects that merely await collection out of the comparison.
    void TearDown() override {
        rt::Object::collect();
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    /// A stored descriptor of the class that carries nothing but its name.
    static rt::Ref<KUIChildVO> storedWithNameOnly(std::string_view className) {
        // The class is given by name on a plain object, so no constructor of the record fills in
        // members before storing. Whatever the result holds besides its name comes from the
        // reading side.
        rt::Value plain = rt::Value::object(std::string(className));
        plain.set("name", "bare");
        rt::Value read = rt::Amf3Reader::decode(rt::Amf3Writer::encode(plain));
        return rt::cast<KUIChildVO>(recordFromStored(read, rt::classInfo<KUIChildVO>()));
    }
    std::size_t before_ = 0;
};

TEST_F(LayoutRecordsTest, AStoredDescriptorWithoutASizeTakesTheSizeOfItsKind) {
    struct Case {
        std::string_view className;
        int width, height;
    };
    // The picture-like kinds fall back to 100 by 100 and the label to 100 by 25; the others,
    // including the base class, stay at 0.
    const Case cases[] = {
        {KUIImageChildVO::qualifiedName, 100, 100},
        {KUIEmptyChildVO::qualifiedName, 100, 100},
        {KUIScale9SpriteChildVO::qualifiedName, 100, 100},
        {KUILabelChildVO::qualifiedName, 100, 25},
        {KUIChildVO::qualifiedName, 0, 0},
        {KUIButtonChildVO::qualifiedName, 0, 0},
        {KUIScrollBarChildVO::qualifiedName, 0, 0},
        {KUINumberChildVO::qualifiedName, 0, 0},
        {KUIGuideTipChildVO::qualifiedName, 0, 0},
        {KUIBmpMCChildVO::qualifiedName, 0, 0},
    };
    for (const Case& c : cases) {
        rt::Ref<KUIChildVO> vo = storedWithNameOnly(c.className);
        EXPECT_EQ(vo->classInfo().name(), c.className);
        EXPECT_EQ(vo->name, "bare");
        EXPECT_EQ(vo->width, c.width) << c.className;
        EXPECT_EQ(vo->height, c.height) << c.className;
        EXPECT_EQ(vo->scaleX, 1);
    }
}

TEST_F(LayoutRecordsTest, MissingMembersKeepTheirDefaults) {
    auto nine = rt::cast<KUIScale9SpriteChildVO>(storedWithNameOnly(KUIScale9SpriteChildVO::qualifiedName));
    // Stops the test before the grid is dereferenced. The grid must exist even though the stored
    // object had none.
    ASSERT_TRUE(nine && nine->scale9Grid);
    EXPECT_EQ(nine->scale9Grid->toRect(), (rt::Rectangle{10, 10, 20, 20}));
    EXPECT_EQ(nine->imageId, "");
    auto bar = rt::cast<KUIScrollBarChildVO>(storedWithNameOnly(KUIScrollBarChildVO::qualifiedName));
    EXPECT_EQ(bar->direction, -1);
    auto button = rt::cast<KUIButtonChildVO>(storedWithNameOnly(KUIButtonChildVO::qualifiedName));
    EXPECT_EQ(button->fontSize, -1);
    // NaN is unequal to itself, so an equality check could not confirm this default.
    EXPECT_TRUE(std::isnan(button->fontColor));
    auto label = rt::cast<KUILabelChildVO>(storedWithNameOnly(KUILabelChildVO::qualifiedName));
    EXPECT_EQ(label->label, "Label");
    EXPECT_EQ(label->fontSize, 12u);
}

TEST_F(LayoutRecordsTest, ACopyOfANineSliceDescriptorHasAGridOfItsOwn) {
    auto source = rt::make<KUIScale9SpriteChildVO>();
    source->imageId = "Frame";
    source->scale9Grid = rt::make<RectangleVO>(4, 5, 6, 7);
    auto copy = rt::cast<KUIScale9SpriteChildVO>(source->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->imageId, "Frame");
    // Writing through the copy must leave the source at 4. A clone that shared the grid would turn
    // it to 99.
    copy->scale9Grid->x = 99;
    EXPECT_EQ(source->scale9Grid->x, 4);
    EXPECT_NE(copy->scale9Grid, source->scale9Grid);
}

// The text "Label" and a scaleX of 1 are defaults, so reading 名字 and 0.5 from the copy proves that
// these members were carried over.
TEST_F(LayoutRecordsTest, ACopyOfAChildDescriptorKeepsItsClassAndEveryMember) {
    auto label = test::child<KUILabelChildVO>("txtName", "Lbl", 3, -4);
    label->label = "名字";
    label->fontColor = 0xFFEE00;
    label->wordWrap = true;
    label->scaleX = 0.5;
    label->rotation = -90;
    auto copy = rt::cast<KUILabelChildVO>(label->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, label);
    EXPECT_EQ(copy->name, "txtName");
    EXPECT_EQ(copy->itemId, "Lbl");
    EXPECT_EQ(copy->x, 3);
    EXPECT_EQ(copy->y, -4);
    EXPECT_EQ(copy->label, "名字");
    EXPECT_EQ(copy->fontColor, 0xFFEE00u);
    EXPECT_TRUE(copy->wordWrap);
    EXPECT_EQ(copy->scaleX, 0.5);
    EXPECT_EQ(copy->rotation, -90);
    // An untouched button is cloned as well, because its NaN colour must come through as NaN and
    // not as a number.
    auto button = rt::cast<KUIButtonChildVO>(rt::make<KUIButtonChildVO>()->clone());
    ASSERT_TRUE(button);
    EXPECT_TRUE(std::isnan(button->fontColor));
}

// The three children have three different classes, so a reader that rebuilt them all as one kind,
// or in another order, would fail the checks by index.
TEST_F(LayoutRecordsTest, ALibraryItemKeepsItsChildrenTheirKindsAndTheirOrderThroughTheWire) {
    auto label = test::child<KUILabelChildVO>("txtName", "", 3, 4);
    label->label = "名字";
    label->fontColor = 0xFFEE00;
    auto item = test::spriteItem<KUIButtonLibItemVO>(
        "KUI_Btn", {test::child<KUIImageChildVO>("bg", "Bmp"), label, test::child("inner", "KUI_Inner")});
    rt::Value read = rt::Amf3Reader::decode(test::stored(item));
    EXPECT_EQ(read.asObject()->className, "orvane.framework.kui.vo.lib.KUIButtonLibItemVO");
    EXPECT_TRUE(read["children"].asVector()); // stored as a typed vector

    // Rebuilds typed records from the decoded plain value; up to here it carries class names, not
    // record objects.
    auto back = rt::cast<KUIButtonLibItemVO>(rt::fromPlain(read).asReference());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, KUILibItemVO::BUTTON);
    ASSERT_EQ(back->children.items.size(), 3u);
    EXPECT_TRUE(rt::cast<KUIImageChildVO>(back->children.items[0]));
    auto backLabel = rt::cast<KUILabelChildVO>(back->children.items[1]);
    ASSERT_TRUE(backLabel);
    EXPECT_EQ(backLabel->label, "名字");
    EXPECT_EQ(backLabel->fontColor, 0xFFEE00u);
    EXPECT_EQ(backLabel->x, 3);
    // The class name is compared because a cast to KUIChildVO would also succeed for any derived
    // kind.
    EXPECT_EQ(back->children.items[2]->classInfo().name(), KUIChildVO::qualifiedName);
    EXPECT_EQ(rt::cast<KUIButtonLibItemVO>(back->clone())->children.items.size(), 3u);
}

// The stray child is refused both inside an item and on its own, so neither way of reading lets an
// unknown class name through.
TEST_F(LayoutRecordsTest, AChildStoredUnderAnUnknownClassIsRefused) {
    rt::Value item = rt::toPlain(rt::Value(test::spriteItem("KUI_A", {})));
    auto children = std::make_shared<rt::ValueVector>();
    rt::Value stray = rt::Value::object("somebody.else.Child");
    stray.set("name", "x");
    children->items.push_back(stray);
    // Replaces the item's empty child list with one holding the stray, then sends the whole item
    // through the bytes.
    item.set("children", rt::Value(children));
    rt::Value read = rt::Amf3Reader::decode(rt::Amf3Writer::encode(item));
    EXPECT_THROW(rt::fromPlain(read), rt::DescriptionError);
    EXPECT_THROW(recordFromStored(stray, rt::classInfo<KUIChildVO>()), rt::DescriptionError);
    // Neither is an item accepted where a child is expected.
    EXPECT_THROW(recordFromStored(item, rt::classInfo<KUIChildVO>()), rt::DescriptionError);
}

} // namespace
} // namespace orvane
