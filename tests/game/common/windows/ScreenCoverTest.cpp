#include <gtest/gtest.h>

#include "game/common/windows/ScreenCover.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

class ScreenCoverTest : public test::ScreenFixture {
protected:
    /// A pane of 300 x 200 around its origin at the screen's centre, its cover at its bottom.
    void makePane(ScreenCover::Pane keeps) {
        pane = rt::make<rt::Sprite>();
        pane->graphics().beginFill(0x806040);
        pane->graphics().drawRect(-150, -100, 300, 200);
        pane->setX(Platform::WIDTH_HALF());
        pane->setY(Platform::HEIGHT_HALF());
        cover = IOSWindow::makeModalCover("mcCover", keeps);
        pane->addChildAt(cover, 0);
        popUps->addChild(pane);
    }
    void tearDownContent() override {
        pane = nullptr;
        cover = nullptr;
        ScreenFixture::tearDownContent();
    }

    rt::Ref<rt::Sprite> pane;
    rt::Ref<rt::Sprite> cover;
};

// A pane inside a window moves with the window's body, which goes to the new centre by itself; a
// pane on a layer of its own is moved there by its cover. Either way the cover covers the new
// screen, a wider and a smaller one alike.
TEST_F(ScreenCoverTest, TheCoverCoversEachNewScreenAndKeepsAPaneOfItsOwnAtTheCentre) {
    for (ScreenCover::Pane keeps :
         {ScreenCover::Pane::MovesWithItsWindow, ScreenCover::Pane::KeptAtTheCentre}) {
        const bool kept = keeps == ScreenCover::Pane::KeptAtTheCentre;
        fitTheScreenTo(WIDTH, HEIGHT);
        makePane(keeps);
        for (auto [width, height] : {std::pair{2340, 1080}, {1024, 768}, {800, 480}, {1280, 768}}) {
            fitTheScreenTo(width, height);
            if (!kept) {
                // What the window does for its body.
                pane->setX(Platform::WIDTH_HALF());
                pane->setY(Platform::HEIGHT_HALF());
            }
            EXPECT_TRUE(coversTheScreen(*cover))
                << (kept ? "kept" : "in a window") << " at " << width << "x" << height;
            EXPECT_EQ(pane->x(), width / 2) << (kept ? "kept" : "in a window");
            EXPECT_EQ(pane->y(), height / 2) << (kept ? "kept" : "in a window");
        }
        popUps->removeChild(*pane);
        cover->dispose();
    }
}

// A hidden pane, off its layer, is fitted all the same: it shows on the screen it is shown on.
TEST_F(ScreenCoverTest, AHiddenPaneIsKeptAtTheCentreOfTheScreenItIsShownOn) {
    makePane(ScreenCover::Pane::KeptAtTheCentre);
    popUps->removeChild(*pane);
    fitTheScreenTo(2340, 1080);
    popUps->addChild(pane);
    EXPECT_EQ(pane->x(), 1170);
    EXPECT_TRUE(coversTheScreen(*cover));
}

} // namespace
} // namespace game
