/*
 * Drives BaseComponent through a small subclass, ComponentPanel, on the headless host. A test
 * usually gives the panel a skin, changes it, and then advances the host by whole frames, because
 * layouts, queued calls and automatic disposal wait for the next frame. The panel's counters and
 * the skin's own state then show what ran. Several tests also check that EnterFrame has no
 * subscriber left once the work is done.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ButtonSkin.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/input/MouseEvent.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

// A component that counts its layout passes and records its queued calls.
class ComponentPanel : public BaseComponent {
    RT_CLASS(ComponentPanel, BaseComponent, "game.test")

public:
    rt::Ref<rt::DisplayObject> bg;
    int layouts = 0;
    std::vector<int> calls;

    // Declaring the member under the name "bg" is what lets setSkin() fill it with the skin's
    // child of that name.
    static void declare(rt::Describer<ComponentPanel>& d) { d.variable("bg", &ComponentPanel::bg); }

    // Each call builds a new handler, yet a second queue() is refused and unqueue() finds the
    // first, so handlers must compare by target and method. The value plays no part in the match.
    bool queue(int value) { return _callLater(handler(this, &ComponentPanel::record), value); }
    void unqueue() { _removeCallLater(handler(this, &ComponentPanel::record)); }
    bool queueOther() { return _callLater(handler(this, &ComponentPanel::other)); }
    bool queueDisposing() { return _callLater(handler(this, &ComponentPanel::disposeSelf)); }
    bool queueChain() { return _callLater(handler(this, &ComponentPanel::chain)); }
    bool queueFunction(const Handler& function) { return _callLater(function); }
    void keepInside() { _insideToStage(); }
    bool inside() const { return _isInsideOfStage(); }

protected:
    void _layout() override { ++layouts; }

private:
    void record(const Arguments& args) { calls.push_back(args.at(0).toInt()); }
    void other() { calls.push_back(-1); }
    void disposeSelf() { dispose(); }
    // Queues another call from inside a run, to show that it waits for the next frame instead of
    // joining the current one.
    void chain() {
        calls.push_back(99);
        queue(7);
    }
};

// A skin that switches its own states, and whose own end fails.
class SelfSwitching : public rt::Sprite, public IButtonSkin {
public:
    bool useAsSkin() const override { return used; }
    void setUseAsSkin(bool on) override { used = on; }
    void showState(const rt::Ref<rt::DisplayObject>& state) override { shown = state.get(); }
    void setLabel(std::string_view text) override { caption = text; }
    // The base class ends first and the failure comes after, so the exception reaches the
    // component when the sprite itself is already disposed.
    void dispose() override {
        rt::Sprite::dispose();
        if (failOnDispose)
            throw std::runtime_error("broken");
    }
    bool used = false;
    bool failOnDispose = false;
    rt::DisplayObject* shown = nullptr;
    std::string caption;
};

class BaseComponentTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        panel = rt::make<ComponentPanel>();
        skin = box(100, 50, 10, 10);
        skin->addChild(part("bg"));
    }
    // Some tests have disposed the panel already, so dispose() has to bear a second call.
    void tearDownComponents() override {
        panel->dispose();
        panel = nullptr;
        skin = nullptr;
    }
    rt::Ref<ComponentPanel> panel;
    rt::Ref<rt::Sprite> skin;
};

TEST_F(BaseComponentTest, WithoutASkinTheDisplayPropertiesAnswerTheirDefaults) {
    // Position and size live on the skin. Without one the setters have nowhere to write, so x()
    // stays 0 and no layout is requested.
    panel->setX(5);
    panel->moveTo(1, 2);
    panel->setSize(3, 4);
    EXPECT_EQ(panel->x(), 0);
    EXPECT_EQ(panel->width(), 0);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->mouseEnabled());
    EXPECT_TRUE(panel->buttonMode());
    EXPECT_FALSE(panel->doubleClickEnabled());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(panel->getBounds(nullptr).width, 0);
    host().frames(1);
    EXPECT_EQ(panel->layouts, 0);
}

TEST_F(BaseComponentTest, TheSkinIsTakenOnceAndItsChildrenBound) {
    panel->setSkin(skin);
    EXPECT_EQ(panel->bg.get(), skin->getChildByName("bg"));
    try {
        panel->setSkin(box(1, 1));
        // FAIL() ends the test, so this line is reached only if the second setSkin() did not
        // throw.
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), BaseComponent::SKIN_SET_TWICE);
    }
    EXPECT_EQ(panel->skin(), skin.get());
}

TEST_F(BaseComponentTest, ManyMovesAndResizesInAFrameGiveOneLayoutOnTheNext) {
    panel->setSkin(skin);
    panel->setX(1);
    panel->setX(2);
    panel->setX(3);
    panel->setWidth(200);
    // The skin takes each change at once, and only _layout() waits for the frame. Code that reads
    // the position right after setting it relies on this.
    EXPECT_EQ(skin->x(), 3);
    EXPECT_EQ(skin->width(), 200);
    EXPECT_EQ(panel->layouts, 0);
    host().frames(1);
    EXPECT_EQ(panel->layouts, 1);
    host().frames(2);
    EXPECT_EQ(panel->layouts, 1);
    EXPECT_FALSE(EnterFrame::Instance().subscribed()); // an idle component costs the loop nothing
}

TEST_F(BaseComponentTest, TheQueueKeepsTheFirstRequestAndDefersWhatARunQueues) {
    // record is queued with 1, and the request with 2 is dropped because record is already
    // waiting. unqueue() then takes record out, leaving chain and other. The first frame gives 99
    // and -1, and the 7 that chain queued comes on the second.
    EXPECT_TRUE(panel->queue(1));
    EXPECT_FALSE(panel->queue(2));
    EXPECT_TRUE(panel->queueChain());
    EXPECT_TRUE(panel->queueOther());
    panel->unqueue();
    host().frames(1);
    EXPECT_EQ(panel->calls, (std::vector<int>{99, -1}));
    host().frames(1);
    EXPECT_EQ(panel->calls, (std::vector<int>{99, -1, 7}));
    host().frames(1);
    EXPECT_EQ(panel->calls.size(), 3u);
}

TEST_F(BaseComponentTest, ACallThatDisposesTheComponentStopsTheRestOfTheRun) {
    panel->setSkin(skin);
    auto other = rt::make<rt::EventDispatcher>();
    int otherCalls = 0;
    panel->queueDisposing();
    // Queued behind the disposing call, so it would run in the same frame if the run did not stop
    // once the component is gone.
    panel->queueFunction(Handler::fn(other.get(), [&](const Arguments&) { ++otherCalls; }));
    host().frames(1);
    EXPECT_TRUE(panel->disposed());
    EXPECT_EQ(otherCalls, 0);
    EXPECT_FALSE(panel->skin());
    EXPECT_FALSE(panel->queue(2)); // the queue is gone
    host().frames(1);
    EXPECT_TRUE(panel->calls.empty());
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
}

TEST_F(BaseComponentTest, AutoDisposeRunsOnTheNextFrameEvenWhenTheSkinCameBack) {
    stage().addChild(skin);
    panel->setSkin(skin);
    // The skin leaves and returns within one frame. With autoDispose on, the removal alone
    // decides: coming back does not cancel the disposal, and the skin is taken off the stage
    // again.
    stage().removeChild(*skin);
    stage().addChild(skin);
    EXPECT_FALSE(panel->disposed());
    host().frames(1);
    EXPECT_FALSE(panel->disposed()); // autoDispose is off by default

    auto other = rt::make<ComponentPanel>();
    auto otherSkin = box(10, 10);
    stage().addChild(otherSkin);
    // Set before the skin, though the removal that matters only comes later.
    other->setAutoDispose(true);
    other->setSkin(otherSkin);
    stage().removeChild(*otherSkin);
    stage().addChild(otherSkin);
    host().frames(1);
    EXPECT_TRUE(other->disposed());
    EXPECT_FALSE(otherSkin->parent());
}

TEST_F(BaseComponentTest, PointerEventsOfTheSkinAreResentFromTheComponent) {
    stage().addChild(skin);
    panel->setSkin(skin);
    std::vector<std::string> seen;
    auto sink = rt::make<rt::EventDispatcher>();
    auto note = rt::Listener::fn(sink.get(), [&](rt::Event& e) {
        seen.push_back(e.type() + (e.target() == panel.get() ? "@panel" : "@other"));
    });
    for (const char* type : {rt::MouseEvent::CLICK, rt::MouseEvent::ROLL_OVER, rt::MouseEvent::MOUSE_DOWN})
        panel->addEventListener(type, note);
    // The skin sits at (10, 10) and "bg" is 40 pixels square, so (20, 20) hits both. The move
    // gives the roll over, and the tap then gives the press and the click.
    host().move(20, 20); // over the child "bg", which bubbles to the skin
    host().tap(20, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"rollOver@panel", "mouseDown@panel", "click@panel"}));
}

TEST_F(BaseComponentTest, OnlyTheSkinsOwnRemovalIsResent) {
    auto holder = layer();
    holder->addChild(skin);
    panel->setSkin(skin);
    int removals = 0;
    auto sink = rt::make<rt::EventDispatcher>();
    panel->addEventListener(rt::Event::REMOVED,
                            rt::Listener::fn(sink.get(), [&](rt::Event&) { ++removals; }));
    // A child going away must not look like the removal of the skin, which listeners of the
    // component may take as its end.
    skin->removeChild(*skin->getChildByName("bg"));
    EXPECT_EQ(removals, 0);
    holder->removeChild(*skin);
    EXPECT_EQ(removals, 1);
}

TEST_F(BaseComponentTest, ADisabledComponentGreysTheSkinItIsGiven) {
    // No skin exists yet, so the disabled state is kept and applied by setSkin(): the mouse is off
    // and one filter is set.
    panel->setEnabled(false);
    panel->setSkin(skin);
    EXPECT_FALSE(skin->mouseEnabled());
    EXPECT_EQ(skin->filters().size(), 1u);
    panel->setEnabled(true);
    EXPECT_TRUE(skin->mouseEnabled());
    EXPECT_TRUE(skin->filters().empty());
}

TEST_F(BaseComponentTest, ASkinHangingOutOfTheStageIsMovedBackInside) {
    struct Case {
        double x, width, expectedX;
    };
    // The stage is 1280 wide. A skin at 1210 with width 100 ends at 1310 and moves to 1180. One
    // 1400 wide can't fit: aligning its right edge would give -120, but the left edge wins and it
    // goes to 0. One at -15 simply moves to 0.
    for (Case c : {Case{1280 - 100 + 30, 100, 1180}, Case{-20, 1400, 0}, Case{-15, 100, 0}}) {
        auto sticking = box(c.width, 50, c.x, 10);
        stage().addChild(sticking);
        auto tip = rt::make<ComponentPanel>();
        tip->setSkin(sticking);
        EXPECT_FALSE(tip->inside());
        tip->keepInside();
        EXPECT_EQ(sticking->x(), c.expectedX) << c.x << " " << c.width;
        tip->dispose();
    }
    panel->setSkin(skin);
    EXPECT_FALSE(panel->inside()); // off the stage
}

TEST_F(BaseComponentTest, ReleasingEndsTheSkinAndTheTipRegistrationEvenWhenTheSkinFails) {
    auto own = rt::make<SelfSwitching>();
    own->addChild(part("bg"));
    own->failOnDispose = true;
    auto holder = layer();
    holder->addChild(own);
    panel->setSkin(own);
    EXPECT_TRUE(own->used); // the skin hands its state switching over
    panel->setTipData("提示");
    panel->registerTip();
    EXPECT_TRUE(TipManager::hasRegister(*panel));
    // Leaves a call waiting, so that disposal must also empty the queue and give up the frame
    // subscription.
    panel->queue(1);

    // The skin throws here. The error is logged rather than passed on, and the remaining steps
    // still have to run: the skin leaves its parent, and bg, the tip registration and the tip data
    // are cleared.
    panel->dispose();
    EXPECT_TRUE(loggedStart(std::string(BaseComponent::SKIN_DISPOSE_FAILED) + "broken"));
    EXPECT_FALSE(own->parent());
    EXPECT_EQ(own->numChildren(), 0);
    EXPECT_FALSE(panel->skin());
    EXPECT_FALSE(panel->bg);
    EXPECT_FALSE(TipManager::hasRegister(*panel));
    EXPECT_TRUE(panel->tipData().isNothing());
    EXPECT_FALSE(EnterFrame::Instance().subscribed());
}

} // namespace
} // namespace orvane
