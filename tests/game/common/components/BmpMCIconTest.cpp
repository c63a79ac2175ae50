/*
 * Checks how the item, unit and skill icons pick a frame of a shared sheet by label, and what they
 * show when the label or the sheet is missing. Each test writes its sheets first, makes the icons
 * and then runs two frames, because the clip or its fallback is settled only after the load. The
 * last test follows a clip back into the player's pool.
 */
#include <gtest/gtest.h>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/components/SkillIcon.h"
#include "game/common/components/UnitIcon.h"
#include "runtime/display/Bitmap.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class BmpMCIconTest : public test::WidgetFixture {
protected:
    /// The width of the fallback picture the icon shows, 0 when it shows none.
    static double fallbackWidth(const BmpMCIcon& icon) {
        // Only a direct Bitmap child counts as a fallback, so an icon that shows a clip gives 0.
        for (int i = 0; i < icon.numChildren(); ++i)
            if (auto* picture = dynamic_cast<rt::Bitmap*>(icon.childAt(i).get()))
                return picture->width();
        return 0;
    }
};

TEST_F(BmpMCIconTest, AnIconStopsAtItsLabelAndMovesToAnother) {
    writeSheet("BSItemIcons", {"150001", "150002", "150003"});
    auto icon = rt::make<GoodsItemIcon>("150002");
    auto other = rt::make<GoodsItemIcon>("150003");
    frames(2);
    ASSERT_TRUE(icon->clip());
    // A label's place in the sheet is its frame, counted from 1: "150002" is the second label, so
    // frame 2.
    EXPECT_EQ(icon->clip()->currentFrame(), 2);
    EXPECT_FALSE(icon->clip()->isPlay());
    // One load served both icons.
    EXPECT_EQ(transport_->count(), 0u);
    EXPECT_TRUE(icon->setLabel("150001"));
    EXPECT_EQ(icon->clip()->currentFrame(), 1);
    EXPECT_FALSE(icon->setLabel("999999"));
    icon->dispose();
    other->dispose();
}

// The two picture widths tell the causes apart: NO_FRAME_SIDE for a sheet that lacks the label,
// NO_ASSET_SIDE for a sheet that could not be loaded.
TEST_F(BmpMCIconTest, AMissingLabelOrSheetShowsItsFallback) {
    writeSheet("BSItemIcons", {"150001"});
    writeSheet("BSUnitIcons", {"1", "20001"});
    auto goods = rt::make<GoodsItemIcon>("no-such");
    auto unit = rt::make<UnitIcon>("no-such");
    auto skill = rt::make<SkillIcon>("30001"); // no skill sheet at all
    frames(2);
    EXPECT_FALSE(goods->clip());
    EXPECT_EQ(fallbackWidth(*goods), NO_FRAME_SIDE);
    EXPECT_EQ(fallbackWidth(*skill), NO_ASSET_SIDE);
    // A unit shows the sheet's first frame instead, and is no clip to move.
    EXPECT_EQ(fallbackWidth(*unit), 0);
    ASSERT_EQ(unit->numChildren(), 1);
    auto* face = dynamic_cast<orvane::BmpMC*>(unit->childAt(0).get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->currentFrame(), 1);
    EXPECT_FALSE(unit->setLabel("20001"));
    for (auto icon : std::vector<rt::Ref<BmpMCIcon>>{goods, unit, skill})
        icon->dispose();
}

TEST_F(BmpMCIconTest, AnIconLeavingTheStageGivesItsClipBackUnlessToldToStay) {
    writeSheet("BSItemIcons", {"150001"});
    auto kept = rt::make<GoodsItemIcon>("150001");
    kept->autoDispose = false;
    auto gone = rt::make<GoodsItemIcon>("150001");
    stage().addChild(kept);
    stage().addChild(gone);
    frames(2);
    std::string url = BmpMCIcon::sheetUrl(GoodsItemIcon::SHEET);
    // Both clips are in use here, so the pool is empty. After both icons leave the stage it holds
    // one, from the icon that disposed itself.
    EXPECT_EQ(orvane::BmpPlayer::Instance().countsInPool(url), 0);
    stage().removeChild(*gone);
    stage().removeChild(*kept);
    EXPECT_TRUE(gone->disposed());
    EXPECT_FALSE(kept->disposed());
    EXPECT_EQ(orvane::BmpPlayer::Instance().countsInPool(url), 1);
    kept->dispose();
}

} // namespace
} // namespace game
