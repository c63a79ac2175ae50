/*
 * Moves the pointer on and off a registered icon and checks which tip TipManager has open on the
 * tip layer. A roll-over asks the registered source for its data, tip class and delay, and the
 * manager then builds the tip, fills it and places it at the pointer. A roll-out, a time-out, the
 * icon leaving its layer, a new registration or a reload without data closes it again. TipManager
 * is used through static calls, so the fixture runs INIT for each test and clearAll() after it.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/manager/TipManager.h"
#include "runtime/input/MouseEvent.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

// A tip that remembers what it was told; its skin is a small square.
class NoteTip : public rt::EventDispatcher, public ITip {
public:
    // Shared by all tests in the program, so a tip that outlives its test would upset the counts
    // of a later one.
    static inline int alive = 0;
    NoteTip() : skin_(rt::make<rt::Sprite>()) { ++alive; }
    ~NoteTip() override { --alive; }
    void setContent(const rt::Value& content) override { content_ = content.toString(); }
    void moveTo(double x, double y) override {
        skin_->setX(x);
        skin_->setY(y);
    }
    void setDelayShow(int milliseconds) override { delay_ = milliseconds; }
    rt::Ref<rt::DisplayObject> skin() const override { return skin_; }
    // Sends the event of a tip whose time has run out, so that a test can close one without
    // waiting.
    void timeIsUp() { dispatch(AUTO_HIDED); }

    std::string content_;
    int delay_ = -1;

private:
    rt::Ref<rt::Sprite> skin_;
};

// A square on the stage that is its own tip source.
class Icon : public rt::Sprite, public ITipTarget {
public:
    Icon() {
        graphics().beginFill(0x4080C0);
        graphics().drawRect(0, 0, 100, 100);
    }
    rt::Value tipData() const override { return data; }
    TipClass tipClass() const override { return kind; }
    int delayTime() const override { return delay; }
    void setDelayTime(int milliseconds) override { delay = milliseconds; }

    rt::Value data = "铁剑";
    // A factory the manager calls for each tip it opens. A test may replace it with null for no
    // kind, or with a function that throws.
    TipClass kind = tipClassOf<NoteTip>();
    int delay = 0;
};

class TipManagerTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        icons = layer();
        tips = layer();
        TipManager::INIT(tips);
        icon = rt::make<Icon>();
        icon->setX(100);
        icon->setY(100);
        icons->addChild(icon);
        // The icon is passed twice: as the object watched for roll-overs and as the source asked
        // for data. The two may differ, as a later test shows.
        TipManager::registerTip(*icon, icon.get());
    }
    void tearDownManagers() override {
        TipManager::clearAll();
        icon = nullptr;
        icons = tips = nullptr;
    }
    // The icon covers 100 to 200 on both axes, so (150, 150) is inside it and (500, 500) outside.
    // A new roll-over needs the pointer to leave first.
    void rollOver() { host().move(150, 150); }
    void rollOut() { host().move(500, 500); }
    // Null when no tip is open, since a dynamic_cast of a null pointer gives null.
    NoteTip* tip() { return dynamic_cast<NoteTip*>(TipManager::openTip(*icon)); }

    rt::Ref<rt::Sprite> icons, tips;
    rt::Ref<Icon> icon;
};

TEST_F(TipManagerTest, ARollOverOpensOneTipAtThePointerAndARollOutClosesIt) {
    // INIT turns off mouse input for the layer and its children, so a tip opened right at the
    // pointer does not take the pointer away from the icon.
    EXPECT_FALSE(tips->mouseEnabled());
    EXPECT_FALSE(tips->mouseChildren());
    icon->delay = 300;
    rollOver();
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->content_, "铁剑");
    EXPECT_EQ(tip()->delay_, 300);
    EXPECT_EQ(tip()->skin()->x(), 150);
    EXPECT_EQ(tip()->skin()->parent(), tips.get());
    EXPECT_EQ(NoteTip::alive, 1);

    // A second roll-over without a roll-out keeps the one tip.
    icon->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::ROLL_OVER));
    EXPECT_EQ(NoteTip::alive, 1);
    EXPECT_EQ(tips->numChildren(), 1);

    rollOut();
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
    EXPECT_EQ(tips->numChildren(), 0);
    EXPECT_TRUE(TipManager::hasRegister(*icon));
    // The tip is off the layer by now; collecting before the count shows that the manager holds no
    // reference to it either.
    rt::Object::collect();
    EXPECT_EQ(NoteTip::alive, 0);
}

TEST_F(TipManagerTest, NoDataOrNoKindOpensNoTip) {
    icon->data = nullptr;
    rollOver();
    EXPECT_EQ(tip(), nullptr);
    // Without leaving first, the changed data would not be asked for again.
    rollOut();
    icon->data = "";
    rollOver();
    EXPECT_EQ(tip(), nullptr);
    rollOut();
    icon->data = "盾";
    icon->kind = nullptr;
    rollOver();
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(TipManagerTest, OnlyTheWatchedObjectLeavingClosesItsTip) {
    auto badge = box(5, 5);
    icon->addChild(badge);
    rollOver();
    // The badge leaves the icon while the icon stays where it is, so the tip must stay open.
    icon->removeChild(*badge);
    EXPECT_TRUE(tip());
    icons->removeChild(*icon);
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
}

TEST_F(TipManagerTest, ATimedOutTipClosesAndTheNextRollOverOpensANewOne) {
    rollOver();
    NoteTip* first = tip();
    first->timeIsUp();
    // The pointer is still over the icon, yet nothing opens until it has left and come back.
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
    EXPECT_EQ(tips->numChildren(), 0);
    rollOut();
    rollOver();
    EXPECT_TRUE(tip());
    // Compares addresses only, as the first tip has been closed.
    EXPECT_NE(tip(), first);
}

TEST_F(TipManagerTest, RegisteringAgainOrWithoutSourceClosesTheTip) {
    rollOver();
    auto other = rt::make<Icon>();
    other->data = "弓";
    // A second registration replaces the source. The open tip shows the old one's data, so it is
    // closed and the next roll-over reads the new source.
    TipManager::registerTip(*icon, other.get());
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
    rollOut();
    rollOver();
    EXPECT_EQ(tip()->content_, "弓");

    // A null source takes the registration away, which also closes the tip opened above.
    TipManager::registerTip(*icon, nullptr);
    EXPECT_FALSE(TipManager::hasRegister(*icon));
    EXPECT_EQ(tips->numChildren(), 0);
    rollOut();
    rollOver();
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
}

TEST_F(TipManagerTest, ReloadChangesTheContentOrClosesWithoutData) {
    rollOver();
    icon->data = "金剑";
    TipManager::reloadTipContent(*icon);
    EXPECT_EQ(tip()->content_, "金剑");
    icon->data = nullptr;
    TipManager::reloadTipContent(*icon);
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
}

TEST_F(TipManagerTest, ClearAllClosesTipsEmptiesTheLayerAndForgetsRegistrations) {
    auto bubble = box(10, 10);
    TipManager::add(bubble);
    // Index 0 is the bottom of the layer, so the first box moves up from 0 to 1. Without an index,
    // objects go on top.
    TipManager::add(box(10, 10), 0);
    EXPECT_EQ(tips->getChildIndex(*bubble), 1);
    rollOver();
    // Takes off the objects put there through add() as well as the open tip.
    TipManager::clearAll();
    EXPECT_EQ(tips->numChildren(), 0);
    EXPECT_FALSE(TipManager::hasRegister(*icon));
    rollOut();
    rollOver();
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
    EXPECT_EQ(tips->numChildren(), 0);
}

TEST_F(TipManagerTest, AFailingTipIsLoggedAndIgnored) {
    // The exception from the factory must not leave the roll-over handler. The manager catches it,
    // opens nothing and logs a line that ends with the text of the exception.
    icon->kind = []() -> TipInstance { throw std::runtime_error("no skin"); };
    rollOver();
    EXPECT_EQ(TipManager::openTip(*icon), nullptr);
    EXPECT_TRUE(loggedLine("TipManager._onTargetOver显示tip信息有误 no skin"));
}

} // namespace
} // namespace orvane
