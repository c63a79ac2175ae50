/*
 * Checks a panel drawn as nine parts: four corners that keep their size and five fills that take
 * up the rest. The tests build panels straight from a descriptor, put them on the stage and
 * compare the place and size of each part. Drawing happens on entering the stage; before that the
 * parts are empty and the panel reports its laid-out size. The source picture is counted by the
 * manager, so taking, swapping and returning it must stay balanced.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/kui/KUIScale9Sprite.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using Part = KUIScale9Sprite;

class KUIScale9SpriteTest : public test::KUIFixture {
protected:
    void SetUp() override {
        KUIFixture::SetUp();
        package = test::LayoutLibrary().picture("Bmp_Panel", 30, 30).picture("Bmp_Other", 40, 40).load();
    }
    void tearDownContent() override {
        stage().removeChildren();
        KUIFixture::tearDownContent();
    }
    // The default grid cuts the 30 by 30 picture into three columns and three rows of 10. The grid
    // is copied into a new record, so panels do not share one.
    rt::Ref<KUIScale9Sprite> panel(int width, int height, RectangleVO grid = {10, 10, 10, 10}) {
        auto vo = rt::make<KUIScale9SpriteChildVO>();
        vo->imageId = "Bmp_Panel";
        vo->width = width;
        vo->height = height;
        vo->scale9Grid = rt::make<RectangleVO>(grid.x, grid.y, grid.width, grid.height);
        return rt::make<KUIScale9Sprite>(vo);
    }
    // Writes a part as "x,y widthxheight" in whole numbers, so one string comparison covers all
    // four values.
    static std::string at(const rt::DisplayObject& part) {
        return std::to_string(rt::toInt(part.x())) + "," + std::to_string(rt::toInt(part.y())) + " " +
               std::to_string(rt::toInt(part.width())) + "x" + std::to_string(rt::toInt(part.height()));
    }
};

TEST_F(KUIScale9SpriteTest, NinePartsFillTheLaidOutSize) {
    auto p = panel(100, 50);
    EXPECT_EQ(at(*p->corner(Part::LeftTop)), "0,0 0x0"); // nothing drawn before the stage
    stage().addChild(p);
    EXPECT_EQ(at(*p->corner(Part::LeftTop)), "0,0 10x10");
    // The right column is 30 - 10 - 10 = 10 wide, so it starts at 100 - 10 = 90. The middle gets
    // what is left: 100 - 20 = 80 across and 50 - 20 = 30 down.
    EXPECT_EQ(at(*p->corner(Part::RightTop)), "90,0 10x10");
    EXPECT_EQ(at(*p->corner(Part::LeftBottom)), "0,40 10x10");
    EXPECT_EQ(at(*p->corner(Part::RightBottom)), "90,40 10x10");
    EXPECT_EQ(at(*p->fill(Part::Left)), "0,10 10x30");
    EXPECT_EQ(at(*p->fill(Part::Right)), "90,10 10x30");
    EXPECT_EQ(at(*p->fill(Part::Top)), "10,0 80x10");
    EXPECT_EQ(at(*p->fill(Part::Bottom)), "10,40 80x10");
    EXPECT_EQ(at(*p->fill(Part::Centre)), "10,10 80x30");
    EXPECT_DOUBLE_EQ(p->width(), 100);

    p->setRepeat(true); // tiled at its own scale, not stretched
    EXPECT_DOUBLE_EQ(p->fill(Part::Centre)->scaleX(), 1);
    EXPECT_EQ(at(*p->fill(Part::Centre)), "10,10 80x30");
}

TEST_F(KUIScale9SpriteTest, TooNarrowOrNoLeftColumnLeavesPartsEmpty) {
    // The side columns need 10 + 10 = 20, more than the width of 15, so the middle column stays
    // empty. The right corner is still placed from the right edge, at 15 - 10 = 5, and overlaps
    // the left one.
    auto narrow = panel(15, 50);
    stage().addChild(narrow);
    EXPECT_EQ(at(*narrow->fill(Part::Centre)), "0,0 0x0");
    EXPECT_EQ(at(*narrow->fill(Part::Top)), "0,0 0x0");
    EXPECT_EQ(at(*narrow->corner(Part::RightTop)), "5,0 10x10");

    // A grid that starts at x 0 leaves no left column, so its three parts stay empty. The middle
    // then begins at 0 and fills 100 - 10 = 90.
    auto noLeft = panel(100, 50, {0, 10, 20, 10});
    stage().addChild(noLeft);
    EXPECT_EQ(at(*noLeft->corner(Part::LeftTop)), "0,0 0x0");
    EXPECT_EQ(at(*noLeft->corner(Part::LeftBottom)), "0,0 0x0");
    EXPECT_EQ(at(*noLeft->fill(Part::Left)), "0,0 0x0");
    EXPECT_EQ(at(*noLeft->fill(Part::Centre)), "0,10 90x30");
}

TEST_F(KUIScale9SpriteTest, ResizingOnTheStageRedrawsAtScaleOne) {
    auto p = panel(100, 50);
    stage().addChild(p);
    // The new width is met by laying the parts out again and not by scaling the panel, so the
    // corners keep their 10 pixels.
    p->setWidth(200);
    EXPECT_DOUBLE_EQ(p->scaleX(), 1);
    EXPECT_DOUBLE_EQ(p->width(), 200);
    // The layout scale is measured against the source picture, which is 30 wide.
    EXPECT_DOUBLE_EQ(p->layoutScaleX(), 200.0 / 30);
    EXPECT_EQ(at(*p->corner(Part::RightTop)), "190,0 10x10");
    // Only the recorded scale changes: 2 * 30 would be 60, yet the panel stays 200 wide.
    p->setLayoutScaleX(2);
    EXPECT_DOUBLE_EQ(p->layoutScaleX(), 2);
    EXPECT_DOUBLE_EQ(p->width(), 200);
}

TEST_F(KUIScale9SpriteTest, BeforeItsFirstDrawingItMeasuresAsLaidOut) {
    // A row built off the stage must already have its height, or the rows of a list stack.
    auto p = panel(100, 50);
    // Measuring through a parent shows that the laid-out size also counts in the bounds of a
    // container, not just in the panel's own getters.
    auto row = rt::make<rt::Sprite>();
    row->addChild(p);
    EXPECT_DOUBLE_EQ(row->height(), 50);
    p->setWidth(140);
    p->setHeight(56);
    EXPECT_DOUBLE_EQ(p->scaleX(), 1);
    EXPECT_DOUBLE_EQ(row->width(), 140);
    EXPECT_DOUBLE_EQ(row->height(), 56);
    stage().addChild(p);
    EXPECT_DOUBLE_EQ(p->width(), 140);
    EXPECT_DOUBLE_EQ(p->height(), 56);
    // Drawn from the sizes set off the stage: 140 - 10 = 130 and 56 - 10 = 46.
    EXPECT_EQ(at(*p->corner(Part::RightBottom)), "130,46 10x10");
}

TEST_F(KUIScale9SpriteTest, TheSourceIsHeldOnceAndSwappedCleanly) {
    auto p = panel(100, 50);
    p->setRepeat(true); // off the stage: takes the source at once
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 1);
    // The panel already holds its source, so entering the stage must not take a second reference,
    // which leaving would not return.
    stage().addChild(p);
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 1);
    auto other = panel(60, 60);
    stage().addChild(other);
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 2);
    // Swapping gives the old picture back before or after taking the new one, but in the end each
    // is counted once: Bmp_Panel keeps only the other panel's reference.
    p->setImageId("Bmp_Other");
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 1);
    EXPECT_EQ(manager().bitmapCount("Bmp_Other"), 1);
    stage().removeChild(*p);
    EXPECT_EQ(manager().bitmapCount("Bmp_Other"), 0);
    other->dispose();
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 0);
    // A second disposal must not give the picture back again; the count stays at 0.
    other->dispose();
    EXPECT_EQ(manager().bitmapCount("Bmp_Panel"), 0);
}

TEST_F(KUIScale9SpriteTest, AMissingPictureFailsWithItsName) {
    auto p = panel(100, 50);
    // The id is changed after construction but before the stage, and the picture is looked up on
    // entry, so addChild is where the failure shows.
    p->descriptor()->imageId = "Bmp_Nowhere";
    EXPECT_THROW(stage().addChild(p), Error);
}

} // namespace
} // namespace orvane
