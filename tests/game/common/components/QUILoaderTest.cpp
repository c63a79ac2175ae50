/*
 * Checks that the loader shows a placeholder at once, swaps in the picture when it has loaded, and
 * centres both in the area of its skin without scaling.
 */
#include <gtest/gtest.h>

#include "game/common/components/QUILoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PngCodec.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class QUILoaderTest : public test::WidgetFixture {
protected:
    rt::Ref<QUILoader> loader() {
        auto area = rt::make<rt::Sprite>();
        // The drawn rectangle gives the skin its size, which the loader remembers as its area:
        // 80x60, with its centre at 40, 30.
        area->graphics().beginFill(0x000000);
        area->graphics().drawRect(0, 0, 80, 60);
        stage().addChild(area);
        auto ld = rt::make<QUILoader>();
        ld->setSkin(area);
        return ld;
    }
    // Measured in the parent's coordinates, so that contents of different sizes compare by the
    // same point.
    static rt::Point centreOf(const rt::DisplayObject& content) {
        rt::Rectangle r = content.getBounds(content.parent());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(QUILoaderTest, APictureLoadsOnceBehindThePlaceholderAndIsCentredUnscaled) {
    writeFile("assets/ui/pic.png", rt::PngCodec::encode(rt::BitmapData(20, 10, true, 0xFF3366AA)));
    auto ld = loader();
    EXPECT_EQ(ld->rememberedWidth(), 80);
    ld->isBitmap = true;
    ld->load("assets/ui/pic.png");
    ASSERT_TRUE(ld->content());
    EXPECT_EQ(ld->content()->width(), NO_ASSET_SIDE);
    EXPECT_EQ(centreOf(*ld->content()), (rt::Point{40, 30}));
    frames(3);
    ASSERT_TRUE(ld->content());
    EXPECT_EQ(ld->content()->width(), 20);
    EXPECT_EQ(centreOf(*ld->content()), (rt::Point{40, 30}));
    rt::DisplayObject* shown = ld->content().get();
    // Loading the same address again must keep the very same object, hence the comparison of
    // pointers.
    ld->load("assets/ui/pic.png");
    EXPECT_EQ(ld->content().get(), shown);
    ld->dispose();
}

} // namespace
} // namespace game
