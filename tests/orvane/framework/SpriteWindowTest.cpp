/*
 * Drives a window through its life: building its skin, filling its fields, centring, dragging,
 * running queued calls, hiding and releasing. Tests fetch a RoleWindow through MVCCharge, and
 * show() builds it either at once or, with steps set, over three frames. Tweens, the modal fill
 * and queued calls take effect on later frames, so the number of frames stepped between two checks
 * is part of what is tested. The pop-up container and the stage centre are static and are set
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/SpriteWindow.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/mvc/BaseModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

// Has to equal RoleSkin::qualifiedName, the name the fixture registers. A wrong name is not
// noticed by registerUI() but makes show() throw.
constexpr const char* SKIN = "test.window.RoleSkin";

struct Bag : BaseModel {
    RT_CLASS(Bag, BaseModel, "test.window")
};

// A skin of 200 x 100 with a quit button at its top-left and a drag handle beside it.
struct RoleSkin : rt::Sprite {
    RT_CLASS(RoleSkin, rt::Sprite, "test.window")

public:
    RoleSkin() {
        graphics().beginFill(0x806040);
        graphics().drawRect(0, 0, 200, 100);
        // Names matter here: bnQuitWindow and txtName match the variables RoleWindow declares and
        // are bound to them, while handelDrager has no field there.
        addNamed("bnQuitWindow", 0);
        addNamed("handelDrager", 50);
        addNamed("txtName", 100);
    }

private:
    void addNamed(const std::string& name, double x) {
        auto child = rt::make<rt::Sprite>();
        child->setName(name);
        child->graphics().beginFill(0xFFFFFF);
        child->graphics().drawRect(0, 0, 20, 20);
        // With the window at 0,0 the child positions decide what the mouse tests hit: a tap at 5,5
        // lands on the quit button, a press at 55,5 on the drag handle, which spans 50 to 70.
        child->setX(x);
        addChild(child);
    }
};

struct RoleWindow : SpriteWindow {
    RT_CLASS(RoleWindow, SpriteWindow, "test.window")

public:
    RoleWindow() : SpriteWindow(true) { registerUI(SKIN); }

    rt::Ref<rt::Sprite> bnQuitWindow;
    rt::Ref<rt::Sprite> txtName;
    rt::Weak<Bag> bag;
    // Read through buildsInSteps(), so a test sets it before show().
    bool steps = false;
    int shows = 0;
    std::vector<std::string> calls;

    using SpriteWindow::callLater;
    using SpriteWindow::removeCallLater;
    void record(const Arguments& args) { calls.push_back("record " + args.at(0).toString()); }
    // Queues a call while the queue is being run, to show on which frame the new call is made.
    void again() {
        calls.push_back("again");
        callLater(handler(this, &RoleWindow::record), "later");
    }
    // Releases the window from inside its own call queue.
    void releaseMe() {
        calls.push_back("release");
        setClearOnHide(true);
    }

    static void declare(rt::Describer<RoleWindow>& d) {
        d.variable("bnQuitWindow", &RoleWindow::bnQuitWindow);
        d.variable("txtName", &RoleWindow::txtName);
        inject(d, "bag", &RoleWindow::bag);
    }

protected:
    bool buildsInSteps() const override { return steps; }
    void onShow() override { ++shows; }
};

class SpriteWindowTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        // The factory makes a new skin on each call, which a window needs when it is built again
        // after a release.
        AssetUtil::Instance().registerClass(std::string(RoleSkin::qualifiedName),
                                            [] { return rt::make<RoleSkin>(); });
        popUps = layer();
        PopUpManager::INIT(popUps);
        SpriteWindow::STAGE_CENTER_X = 640;
        SpriteWindow::STAGE_CENTER_Y = 384;
    }
    void tearDownManagers() override {
        MVCCharge::Instance().dispose();
        MouseDrag::Instance().dispose();
        popUps = nullptr;
        SpriteWindow::STAGE_CENTER_X = 0;
        SpriteWindow::STAGE_CENTER_Y = 0;
    }
    rt::Ref<RoleWindow> window() { return MVCCharge::Instance().fetchView<RoleWindow>(); }
    // Measured from the bounds because a window's position is its top-left corner: the 200 x 100
    // skin centred on 640,384 stands at 540,334.
    static rt::Point centreOf(const rt::DisplayObject& object) {
        rt::Rectangle r = object.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    rt::Ref<rt::Sprite> popUps;
};

TEST_F(SpriteWindowTest, AFirstShowBuildsAtOnceCentresAndDrawsTheModalFillOnTheNextFrame) {
    auto w = window();
    w->show(true, "北门");
    EXPECT_TRUE(w->isViewInited());
    EXPECT_EQ(w->parent(), popUps.get());
    EXPECT_EQ(w->dataFromShow().toString(), "北门");
    EXPECT_EQ(w->shows, 1);
    EXPECT_EQ(centreOf(*w->body()).x, 640);
    EXPECT_EQ(centreOf(*w->body()).y, 384);
    EXPECT_TRUE(w->bag);
    EXPECT_EQ(w->bnQuitWindow->name(), "bnQuitWindow");
    EXPECT_FALSE(w->contentBounds(false));
    host().frames(1);
    std::optional<rt::Rectangle> fill = w->contentBounds(false);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->x, 0);
    // The fill is 1.1 times twice the stage centre: 640 * 2 * 1.1 = 1408 and 384 * 2 * 1.1 =
    // 844.8.
    EXPECT_DOUBLE_EQ(fill->width, 1408);
    EXPECT_DOUBLE_EQ(fill->height, 844.8);
}

TEST_F(SpriteWindowTest, ABuildingInStepsInjectsBindsAndCompletesOneFrameApart) {
    auto w = window();
    w->steps = true;
    w->show(false, 1);
    EXPECT_TRUE(w->isViewIniting());
    EXPECT_NE(w->body(), w.get());
    EXPECT_FALSE(w->bag);
    // A show() during the build starts no second build and logs that the window is still
    // initialising. Its arguments still replace the earlier ones: at the end the data is 2 and the
    // window is centred, though the first call asked for neither.
    w->show(true, 2);
    EXPECT_TRUE(loggedStart(w->describe() + " 窗体正在初始化"));
    // The first frame injects the bag, the second binds the skin's children, and the third
    // completes the build and calls onShow().
    host().frames(1);
    EXPECT_TRUE(w->bag);
    EXPECT_FALSE(w->bnQuitWindow);
    host().frames(1);
    EXPECT_TRUE(w->bnQuitWindow);
    EXPECT_EQ(w->shows, 0);
    host().frames(1);
    EXPECT_EQ(w->shows, 1);
    EXPECT_EQ(w->dataFromShow().toInt(), 2);
    EXPECT_EQ(centreOf(*w->body()).x, 640);
}

TEST_F(SpriteWindowTest, HidingABuildingThatClearsOnHideStopsItAndTheNextShowStartsAnew) {
    auto w = window();
    w->steps = true;
    w->setClearOnHide(true);
    w->show(false);
    w->hide();
    // One frame more than a full build takes, so a build that had not been stopped would have
    // finished by now.
    host().frames(4);
    EXPECT_FALSE(w->isViewIniting());
    EXPECT_FALSE(w->bag);
    EXPECT_EQ(w->body(), nullptr);
    w->show(false);
    host().frames(3);
    EXPECT_TRUE(w->isViewInited());
    EXPECT_EQ(w->shows, 1);
}

TEST_F(SpriteWindowTest, AQuitButtonHidesABuiltWindowOnly) {
    auto w = window();
    w->steps = true;
    w->show(false);
    // After two of the three frames the button is already bound but the build is not complete, so
    // the tap is ignored. The same tap one frame later hides the window.
    host().frames(2);
    host().tap(5, 5);
    EXPECT_TRUE(w->isShow());
    host().frames(1);
    host().tap(5, 5);
    EXPECT_FALSE(w->isShow());
    EXPECT_EQ(w->parent(), nullptr);
}

TEST_F(SpriteWindowTest, ShowingABuiltWindowAgainPutsItOnTopAndTweensItToTheCentre) {
    auto w = window();
    w->show(false);
    w->hide();
    // Gives the container another child, so that being the last one says something about the
    // order.
    PopUpManager::add(box(10, 10));
    w->moveTo(0, 0);
    w->show(true);
    EXPECT_EQ(popUps->getChildIndex(*w), popUps->numChildren() - 1);
    EXPECT_EQ(w->shows, 2);
    // The window is still at 0 when show() returns. After 12 frames it is on its way to 540, and
    // after 26 it has arrived.
    EXPECT_EQ(w->x(), 0);
    host().frames(12);
    EXPECT_GT(w->x(), 0);
    EXPECT_LT(w->x(), 540);
    host().frames(14);
    EXPECT_EQ(centreOf(*w->body()).x, 640);
}

TEST_F(SpriteWindowTest, AMoveOfAWindowShownCentredTweensBackButAMoveToTheSamePlaceQueuesNothing) {
    auto w = window();
    w->show(true);
    // Longer than the 26 frames the tween above needs, so home is the place where the window
    // rests.
    host().frames(30);
    double home = w->x();
    w->setX(home);
    host().frames(1);
    EXPECT_EQ(w->x(), home);
    // A window shown with true goes back to the centre after a later move; the dragged window in
    // the next test was shown with false and stays where it was dropped.
    w->setX(0);
    host().frames(30);
    EXPECT_EQ(w->x(), home);
}

TEST_F(SpriteWindowTest, TheHandleDragsTheBodyUntilTheNextReleaseAnywhere) {
    auto w = window();
    w->show(false);
    host().frames(1);
    host().press(55, 5);
    // Moving the mouse by 100,100 moves the window by the same amount, from 0,0 to 100,100.
    host().move(155, 105);
    host().frames(1);
    EXPECT_EQ(w->x(), 100);
    EXPECT_EQ(w->y(), 100);
    // This point lies outside the window, yet the release still ends the drag, so the move after
    // it changes nothing.
    host().release(300, 300);
    host().move(400, 400);
    host().frames(30);
    EXPECT_EQ(w->x(), 100);
}

TEST_F(SpriteWindowTest, ACallQueuedTwiceRunsOnceWithItsFirstArgumentsAndAQueuedCallWaitsAFrame) {
    auto w = window();
    w->show(false);
    // The two handlers are built separately, so a duplicate is recognised by its object and
    // method. The second call returns false, and its argument 2 is dropped.
    EXPECT_TRUE(w->callLater(handler(w.get(), &RoleWindow::record), 1));
    EXPECT_FALSE(w->callLater(handler(w.get(), &RoleWindow::record), 2));
    w->callLater(handler(w.get(), &RoleWindow::again));
    // By the time again() runs, record has left the queue, so queueing it once more is accepted,
    // and it runs on the following frame.
    host().frames(1);
    EXPECT_EQ(w->calls, (std::vector<std::string>{"record 1", "again"}));
    host().frames(1);
    EXPECT_EQ(w->calls, (std::vector<std::string>{"record 1", "again", "record later"}));
}

TEST_F(SpriteWindowTest, QueuedCallsStopOnceOneOfThemReleasedTheWindow) {
    auto w = window();
    w->show(false);
    w->callLater(handler(w.get(), &RoleWindow::releaseMe));
    w->callLater(handler(w.get(), &RoleWindow::record), "after");
    // Two frames, to show that the call behind the release is dropped and not just postponed.
    host().frames(2);
    EXPECT_EQ(w->calls, (std::vector<std::string>{"release"}));
    // A released window rejects a call with an exception, unlike a duplicate, which is answered
    // with false.
    EXPECT_THROW(w->callLater(handler(w.get(), &RoleWindow::record), "released"), Error);
}

TEST_F(SpriteWindowTest, ReleasingEmptiesTheBoundAndInjectedFieldsAndDisposeLeavesTheRegistry) {
    auto w = window();
    w->show(false);
    // On a window that is built and still showing, setting the flag releases the content at once,
    // without waiting for hide().
    w->setClearOnHide(true);
    EXPECT_FALSE(w->bnQuitWindow);
    EXPECT_FALSE(w->txtName);
    EXPECT_FALSE(w->bag);
    EXPECT_EQ(w->body(), nullptr);
    EXPECT_TRUE(w->clearOnHide());
    // A released window is still usable: the next show() builds a new skin and binds the fields
    // again.
    w->show(false);
    EXPECT_TRUE(w->bnQuitWindow);
    w->dispose();
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(w->numChildren(), 0);
    // The local reference keeps the old window alive, so a different address proves that the
    // registry built a new one.
    EXPECT_NE(window().get(), w.get());
}

TEST_F(SpriteWindowTest, BuildingTwiceOrFromAnUnknownSkinThrows) {
    auto w = window();
    w->show(false);
    EXPECT_THROW(w->registerUI(SKIN), Error);
    auto lost = rt::make<RoleWindow>();
    // Until the window is built, the skin name may still be replaced; this overrides the one set
    // in the constructor.
    lost->registerUI("test.window.NoSuchSkin");
    try {
        lost->show(false);
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "指定的类定义不存在：test.window.NoSuchSkin");
    }
    // The failed build must not leave the window marked as built.
    EXPECT_FALSE(lost->isViewInited());
    lost->dispose();
}

} // namespace
} // namespace orvane
