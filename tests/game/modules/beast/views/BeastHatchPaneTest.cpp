/*
 * Checks the hatch window: which kinds of beast its slots show for an egg, and what a tap on OK or
 * outside the window does. The egg comes from the bag and counts as chosen once the beast window
 * is open, so openHatch() has to follow holding() and open().
 */
#include <gtest/gtest.h>

#include "game/modules/beast/views/SimpleCunitIconListItem.h"
#include "tests/game/modules/beast/views/BeastFixture.h"

namespace game {
namespace {

class BeastHatchPaneTest : public test::BeastFixture {
protected:
    void openHatch() {
        if (!hatch) {
            hatch = registry().fetchView<BeastHatchPane>();
            hatch->registerKUI(BeastHatchPane::LAYOUT);
        }
        hatch->show(false);
        frames(6);
    }
    // An empty slot is written as "-", so the result has one text for each slot and shows where
    // the gaps are.
    std::vector<std::string> slotIcons() {
        std::vector<std::string> icons;
        for (const auto& item : hatch->listBeast->allItems()) {
            auto& slot = dynamic_cast<SimpleCunitIconListItem&>(*item);
            icons.push_back(slot.icon() ? slot.icon()->label() : "-");
        }
        return icons;
    }
    // The hatch window's reference is dropped before the base takes down the beast window and the
    // models.
    void tearDownContent() override {
        hatch = nullptr;
        BeastFixture::tearDownContent();
    }
    rt::Ref<BeastHatchPane> hatch;
};

TEST_F(BeastHatchPaneTest, TheSlotsShowTheEggsKindsUpToFourAndTheRestStayEmpty) {
    struct Case {
        int egg;
        std::vector<std::string> icons;
    };
    for (const Case& c : {Case{FIRE_EGG, {"100006", "100049", "-", "-"}},
                          Case{SIX_EGG, {"100006", "100049", "100006", "100049"}}}) {
        holding({egg(30, c.egg, 1)}, {});
        open();
        openHatch();
        EXPECT_EQ(textOf(hatch->txtName), "火焰蛋");
        EXPECT_EQ(slotIcons(), c.icons) << c.egg;
        // Both windows are hidden before the next egg goes into the bag, so the next round must
        // show the new egg in the same reused windows.
        hatch->hide();
        close();
    }
}

TEST_F(BeastHatchPaneTest, OkAsksToHatchTheChosenEggAndAClickOutsideOnlyCloses) {
    holding({egg(30, FIRE_EGG, 2)}, {});
    open();
    openHatch();
    // The point 5, 5 is in the corner of the screen, well outside the window, whose background
    // starts 319 left of its centre.
    host_->tap(5, 5);
    frames(1);
    EXPECT_FALSE(hatch->isShow());
    EXPECT_TRUE(commandsSent().empty());

    // The same window is shown again after closing, so the tap on OK also proves that a click
    // outside did not lose the chosen egg.
    hatch->show(false);
    frames(2);
    rt::Rectangle ok = hatch->bnOK->getBounds(&stage());
    host_->tap(ok.x + 5, ok.y + 5);
    frames(1);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"EggHatch"});
    EXPECT_EQ(lastIntSent(), 30) << "the egg's bag id";
    EXPECT_FALSE(hatch->isShow());
}

} // namespace
} // namespace game
