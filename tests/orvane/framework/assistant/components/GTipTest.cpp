/*
 * Checks the life of a GTip: its delay before showing, its chase after the pointer, its stop at
 * the stage edge and its request to be hidden. Each tip takes its skin by name from AssetUtil, so
 * the fixture registers a skin factory before a test makes one. Time passes only through
 * host().frames(), which makes delays and positions exact. The last test lets TipManager open and
 * end a tip for a button.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/GButton.h"
#include "orvane/framework/assistant/components/GTip.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

constexpr const char* TIP_SKIN = "game.test.TipSkin";

class TextTip : public GTip {
    RT_CLASS(TextTip, GTip, "game.test")

public:
    TextTip() : GTip(TIP_SKIN) {}
};

// Passes false to turn off the push back inside the stage, so this tip may stick out over the
// edge.
class OutsideTip : public GTip {
    RT_CLASS(OutsideTip, GTip, "game.test")

public:
    OutsideTip() : GTip(TIP_SKIN, false) {}
};

class LastingTip : public GTip {
    RT_CLASS(LastingTip, GTip, "game.test")

public:
    LastingTip() : GTip(TIP_SKIN) {}

protected:
    // 0 means that the tip never asks to be hidden.
    int _autoHideTime() const override { return 0; }
};

class GTipTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        AssetUtil::Instance().registerClass(TIP_SKIN, [] { return rt::Ref<rt::Object>(box(100, 40)); });
        tips = layer();
    }
    void tearDownComponents() override {
        AssetUtil::Instance().unregisterClass(TIP_SKIN);
        if (tip)
            tip->dispose();
        tip = nullptr;
        tips = nullptr;
    }
    /// A tip of that kind on the tips layer at (x, y), as the tip manager places it.
    template <class T = TextTip>
    void place(double x, double y) {
        // Overwrites tip without disposing the old one, so a test that places a second tip must
        // dispose the first or keep its own reference. The skin exists as soon as the tip is made,
        // so moveTo() takes effect at once.
        tip = rt::make<T>();
        tip->moveTo(x, y);
        tips->addChild(rt::Ref<rt::DisplayObject>(tip->skin()));
    }
    int autoHides() const { return autoHides_; }
    void countAutoHides() {
        tip->addEventListener(CompEvent::TIP_AUTO_HIDED, rt::Listener::fn(tip.get(), [this](rt::Event& e) {
                                  ++autoHides_;
                                  EXPECT_EQ(static_cast<CompEvent&>(e).data().asReference(), tip);
                              }));
    }

    rt::Ref<rt::Sprite> tips;
    rt::Ref<GTip> tip;
    int autoHides_ = 0;
};

TEST_F(GTipTest, ATipShowsAtOnceOrAfterItsDelayAndNotOnceDisposed) {
    for (int delay : {0, -5}) {
        place(10, 10);
        EXPECT_FALSE(tip->visible());
        EXPECT_FALSE(tip->skin()->mouseEnabled());
        tip->setDelayShow(delay);
        EXPECT_TRUE(tip->visible());
        tip->dispose();
    }
    place(10, 10);
    tip->setDelayShow(300);
    // Seven frames fall short of the 300 ms and the eighth passes them.
    host().frames(7); // 291 ms
    EXPECT_FALSE(tip->visible());
    host().frames(1);
    EXPECT_TRUE(tip->visible());

    rt::Ref<GTip> early = tip;
    place(10, 10);
    // Held separately because the tip gives up its skin when disposed, and the test must still see
    // that the skin was never shown. The ten frames cover the eight that the delay needs.
    rt::Ref<rt::DisplayObject> skin(tip->skin());
    tip->setDelayShow(300);
    tip->dispose();
    host().frames(10);
    EXPECT_FALSE(skin->visible());
    early->dispose();
}

TEST_F(GTipTest, TheTipChasesThePointerByAFifthAndSnapsOnTheLastTwoPixels) {
    host().move(120, 300);
    place(100, 300);
    tip->setDelayShow(0);
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        host().frames(1);
        xs.push_back(tip->x());
    }
    // Each frame covers a fifth of the distance left to 120: 20 / 5 gives 104, 16 / 5 gives 107.2
    // and 12.8 / 5 gives 109.76. Without the snap, about 0.09 would still be missing after 24
    // frames and the exact comparison below would fail.
    EXPECT_DOUBLE_EQ(xs[0], 104);
    EXPECT_DOUBLE_EQ(xs[1], 107.2);
    EXPECT_NEAR(xs[2], 109.76, 1e-9);
    for (int i = 0; i < 20; ++i)
        host().frames(1);
    EXPECT_EQ(tip->x(), 120);
    EXPECT_EQ(tip->y(), 300);
}

TEST_F(GTipTest, AtTheEdgeATipIsPushedBackInsideAndStopsFollowing) {
    host().move(1275, 300);
    place(1170, 300);
    tip->setDelayShow(0);
    for (int i = 0; i < 30; ++i)
        host().frames(1);
    // The first step would lead from 1170 to 1191, where a tip 100 wide ends at 1291 on a stage of
    // 1280.
    EXPECT_EQ(tip->x(), 1180); // its right edge on the stage's
    host().move(600, 300);
    host().frames(5);
    EXPECT_EQ(tip->x(), 1180);

    tip->dispose();
    host().move(1275, 300);
    place<OutsideTip>(1170, 300);
    tip->setDelayShow(0);
    for (int i = 0; i < 30; ++i)
        host().frames(1);
    EXPECT_GT(tip->x(), 1180);
    double stopped = tip->x();
    host().move(600, 300);
    host().frames(5);
    EXPECT_EQ(tip->x(), stopped);
}

TEST_F(GTipTest, AfterTenSecondsTheTipAsksOnceToBeHiddenAndStaysVisible) {
    place(10, 10);
    countAutoHides();
    tip->setDelayShow(0);
    host().frames(239); // 9999 ms
    EXPECT_EQ(autoHides(), 0);
    host().frames(1);
    EXPECT_EQ(autoHides(), 1);
    host().frames(300);
    EXPECT_EQ(autoHides(), 1);
    EXPECT_TRUE(tip->visible());

    tip->dispose();
    place<LastingTip>(10, 10);
    countAutoHides();
    tip->setDelayShow(0);
    host().frames(300);
    // The counter is shared by both tips, so 1 is still the first tip's request and the lasting
    // one has added none.
    EXPECT_EQ(autoHides(), 1);
}

TEST_F(GTipTest, NewContentLaysTheTipOutOnTheNextFrameWhileItWaits) {
    place(1250, 10);
    tip->setDelayShow(5000);
    // The tip would end at 1350, past the edge, but the layout that corrects this runs on a frame,
    // not inside setContent().
    tip->setContent("新的内容");
    EXPECT_EQ(tip->x(), 1250);
    host().frames(2);
    EXPECT_EQ(tip->x(), 1180);
    EXPECT_EQ(tip->content().toString(), "新的内容");
}

TEST_F(GTipTest, TheTipManagerOpensAComponentsTipOnARollOverAndEndsItOnTheRollOut) {
    TipManager::INIT(tips);
    auto button = rt::make<GButton>();
    button->setSkin(buttonSkin(100, 100));
    button->setTipData("铁剑");
    button->setTipClass(GTip::kind<TextTip>());
    button->registerTip();
    host().move(120, 120);
    ITip* open = TipManager::openTip(*button);
    ASSERT_TRUE(open);
    // The reference keeps the skin readable after the roll out has ended the tip. open is not used
    // past that point.
    rt::Ref<rt::DisplayObject> shown = open->skin();
    EXPECT_EQ(shown->parent(), tips.get());
    EXPECT_TRUE(shown->visible());
    host().move(600, 600);
    EXPECT_FALSE(TipManager::openTip(*button));
    EXPECT_FALSE(shown->parent());
    button->dispose();
}

} // namespace
} // namespace orvane
