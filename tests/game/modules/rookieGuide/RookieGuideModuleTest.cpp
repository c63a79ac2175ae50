/*
 * Drives the guide module by commands and by taps on a stage with a backdrop, a screen of tips and
 * a layer for message boxes. Activating a step makes its tip the model's current guide, which
 * confines touches to the tip's focus. A submission, by command or by a click on the target, ends
 * the step and leaves its follower to the next frame. Whether touches are confined is measured by
 * counting the clicks that get through to the backdrop. The tips align over frames, so a tap is
 * made only after activate() has run them.
 */
#include <gtest/gtest.h>

#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/battle/constant/PauseType.h"
#include "game/modules/main/views/PauseWindow.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/input/MouseEvent.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/orvane/support/FindNamed.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

using orvane::KUIGuideTipChildVO;
using orvane::test::child;
using orvane::test::spriteItem;

// A screen with two buttons and three tips. "openBag" points at the bag button and leads to
// "openBeast"; "walk" is the joystick's step. The focus frame is 40 x 40; a tip aligned on a
// 60 x 60 button at (300, 200) puts it at (310, 210)-(350, 250).
class RookieGuideModuleTest : public test::ScreenFixture {
protected:
    static constexpr double IN_FOCUS_X = 330;
    static constexpr double IN_FOCUS_Y = 230;

    // The step's id serves both as the child's name, by which tipOf() finds it, and as the data
    // the guide commands refer to. An empty next means the step has no follower. Steps complete on
    // a click unless a test turns autoSubmit off.
    static rt::Ref<KUIGuideTipChildVO> tip(const std::string& step, const std::string& target,
                                           const std::string& next = {}) {
        auto vo = child<KUIGuideTipChildVO>(step, "KUI_Tip", 100, 100);
        vo->data = step;
        vo->relativeTarget = target;
        vo->nextData = next;
        vo->autoSubmit = true;
        return vo;
    }

    void SetUp() override {
        ScreenFixture::SetUp();
        skins =
            orvane::test::LayoutLibrary()
                .item("KUI_Tip", spriteItem<orvane::KUIGuideTipLibItemVO>(
                                     "KUI_Tip", {child<orvane::KUIImageChildVO>("arrowFlag", "Bmp_Arrow"),
                                                 child<orvane::KUILabelChildVO>("txtContent"),
                                                 child<orvane::KUIImageChildVO>("focusFlag", "Bmp_Focus")}))
                .item("KUI_Screen",
                      spriteItem("KUI_Screen", {tip("openBag", "bnBag", "openBeast"),
                                                tip("openBeast", "bnBeast"), tip("walk", "directionHandle")}))
                .item("KUI_Resume",
                      spriteItem("KUI_Resume", {child<orvane::KUIImageChildVO>("face", "Bmp_Focus")}))
                .item("KUI_Pause",
                      spriteItem("KUI_Pause", {child<orvane::KUIImageChildVO>("panel", "Bmp_Panel"),
                                               child("bnResume", "KUI_Resume", 130, 80)}))
                .picture("Bmp_Panel", 300, 150)
                .picture("Bmp_Arrow", 20, 20)
                .picture("Bmp_Focus", 40, 40)
                .load();
        orvane::KUIManager::Instance();
        // The backdrop fills the stage and is added before the screen, so it lies beneath and gets
        // just those taps that nothing above takes or holds back.
        backdrop = box(WIDTH, HEIGHT);
        backdrop->addEventListener(
            rt::MouseEvent::CLICK,
            rt::Listener::fn(backdrop.get(), [this](rt::Event&) { ++backdropClicks; }));
        stage().addChild(backdrop);
        // The module is started before the screen is added, since a tip can be activated only
        // while it is on the stage.
        orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->startUp();
        model = registry().fetchSingleton<RookieGuideModel>();
        screen = orvane::KUIManager::Instance().getSprite("KUI_Screen");
        // The button spans x 300 to 360, so the middle of the focus, at 330, is its own middle
        // too.
        button("bnBag", 300);
        button("bnBeast", 600);
        stage().addChild(screen);
        boxes = layer();
        orvane::MsgBox::INIT(boxes, "KUI_Box");
    }
    void tearDownContent() override {
        LoadFailureNotice::dismiss();
        orvane::MsgBox::clear();
        screen->dispose();
        stage().removeChildren();
        screen = nullptr;
        backdrop = nullptr;
        boxes = nullptr;
        model = nullptr;
        ScreenFixture::tearDownContent();
    }

    // Null once the step's tip has been disposed, because it is then gone from the screen.
    rt::Ref<orvane::KUIGuideTip> tipOf(const std::string& step) const {
        return rt::cast<orvane::KUIGuideTip>(screen->namedChild(step));
    }
    /// Activates the step and lets its tip align on its target.
    void activate(const std::string& step) {
        registry().sendCommand<ActiveGuideCommand>(rt::Value(step));
        frames(2);
    }
    /// Whether a tap at the point reached the backdrop under the screen.
    bool tapReaches(double x, double y) {
        // The count is compared with its value before the tap and never reset, so calls can follow
        // one another within a test.
        int before = backdropClicks;
        host_->tap(x, y);
        return backdropClicks > before;
    }
    /// A 60 x 60 button of the screen, under its tips, at (x, 200).
    void button(const std::string& name, double x) {
        auto face = box(60, 60);
        face->setName(name);
        face->setX(x);
        face->setY(200);
        // Index 0 puts the button below the tips, so a tap on it has to get past the tip that lies
        // over it.
        screen->addChildAt(face, 0);
    }
    static rt::Ref<rt::Sprite> box(double width, double height) {
        auto sprite = rt::make<rt::Sprite>();
        // The filled rectangle gives the sprite its bounds and the area a tap can hit; an empty
        // sprite would have neither.
        sprite->graphics().beginFill(0x806040);
        sprite->graphics().drawRect(0, 0, width, height);
        return sprite;
    }

    rt::Ref<RookieGuideModel> model;
    rt::Ref<orvane::KUISprite> screen;
    rt::Ref<rt::Sprite> backdrop;
    rt::Ref<rt::Sprite> boxes;
    int backdropClicks = 0;
};

TEST_F(RookieGuideModuleTest, ActivationBuildsTheRegisteredTipAndEndsThePreviousStep) {
    activate("openBag");
    // The reference is kept so that the tip can still be examined after the next activation has
    // disposed it and taken it off its parent.
    rt::Ref<orvane::KUIGuideTip> first = tipOf("openBag");
    ASSERT_EQ(model->currentGuide(), first);
    EXPECT_TRUE(first->isBuilt());
    EXPECT_TRUE(model->isCurrentGuide("openBag"));

    // No tip carries this id, yet the activation still ends the step that was running and leaves
    // none current.
    activate("nowhere");
    EXPECT_FALSE(model->currentGuide());
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(first->parent());
}

TEST_F(RookieGuideModuleTest, ATipLeavingTheStageCanNoLongerBeActivated) {
    // Taking the screen off the stage takes its tips along, so the id finds no tip; once the
    // screen is back, the same id works again.
    stage().removeChild(*screen);
    activate("openBag");
    EXPECT_FALSE(model->currentGuide());
    stage().addChild(screen);
    activate("openBag");
    EXPECT_TRUE(model->isCurrentGuide("openBag"));
}

TEST_F(RookieGuideModuleTest, SubmittingTheCurrentStepActivatesItsFollowerOnTheNextFrame) {
    activate("openBag");
    registry().sendCommand<SubmitGuideCommand>(rt::Value("openBeast"));
    EXPECT_TRUE(model->isCurrentGuide("openBag")) << "another id changes nothing";

    registry().sendCommand<SubmitGuideCommand>(rt::Value("openBag"));
    // The step ends within the command itself, while its follower is still a frame away, so for
    // that time no step is current.
    EXPECT_FALSE(model->currentGuide());
    EXPECT_FALSE(tipOf("openBag"));
    frames(1);
    EXPECT_TRUE(model->isCurrentGuide("openBeast"));
    registry().sendCommand<SubmitGuideCommand>(rt::Value("openBeast"));
    frames(2);
    EXPECT_FALSE(model->currentGuide()) << "a step without a follower ends the chain";
}

TEST_F(RookieGuideModuleTest, AFollowerThatIsNotOnTheStageIsNotActivated) {
    // The tip is disposed before the chain starts, so "openBag" still names a follower that can no
    // longer be found.
    tipOf("openBeast")->dispose();
    activate("openBag");
    registry().sendCommand<SubmitGuideCommand>(rt::Value("openBag"));
    frames(2);
    EXPECT_FALSE(model->currentGuide());
}

// The follower's time-out is keyed by its handler: a second chained submission in the same frame
// is ignored while the first waits.
TEST_F(RookieGuideModuleTest, OfTwoChainedSubmissionsInOneFrameOnlyTheFirstActivates) {
    tipOf("walk")->setNextData("openBag");
    activate("openBag");
    // The model is called directly and no frame runs until both submissions are made. The first
    // leaves "openBeast" waiting, "walk" becomes current at once, and its own submission then
    // finds the place taken. After one frame "openBeast" is current, not "openBag".
    model->submit("openBag"); // follower: openBeast
    model->active("walk");
    model->submit("walk"); // follower: openBag, refused
    frames(1);
    EXPECT_TRUE(model->isCurrentGuide("openBeast"));
}

TEST_F(RookieGuideModuleTest, TouchesOutsideTheFocusAreSwallowedAndInsideItPass) {
    EXPECT_TRUE(tapReaches(900, 600)) << "no step: nothing is confined";
    activate("openBag");
    EXPECT_FALSE(tapReaches(900, 600));
    // The same point passes during the "walk" step, so this shows that the exemption hangs on the
    // step and not on the place.
    EXPECT_FALSE(tapReaches(100, 700)) << "the joystick's quarter is free only for its own step";
    EXPECT_TRUE(model->isCurrentGuide("openBag"));
    int bagClicks = 0;
    // The listener sits on the button and not on the tip, so the count proves that a tap in the
    // focus goes through to the control below.
    screen->getChildByName("bnBag")->addEventListener(
        rt::MouseEvent::CLICK, rt::Listener::fn(screen.get(), [&](rt::Event&) { ++bagClicks; }));
    host_->tap(IN_FOCUS_X, IN_FOCUS_Y);
    EXPECT_EQ(bagClicks, 1) << "the focus lies over the bag button";
}

TEST_F(RookieGuideModuleTest, AClickCompletesAnAutomaticStepOnlyOnItsTarget) {
    activate("openBag");
    // The completing click is judged by the target's name at the time of the click. The tap still
    // lands on the bag button, which is no longer the target, so the step stays; with the name put
    // back, the same tap completes it.
    tipOf("openBag")->setRelativeTarget("bnBeast"); // the focus stays where it was
    host_->tap(IN_FOCUS_X, IN_FOCUS_Y);
    EXPECT_TRUE(model->isCurrentGuide("openBag")) << "a click in the focus beside the target";
    tipOf("openBag")->setRelativeTarget("bnBag");
    host_->tap(IN_FOCUS_X, IN_FOCUS_Y);
    EXPECT_FALSE(model->isCurrentGuide("openBag"));
    frames(1);
    EXPECT_TRUE(model->isCurrentGuide("openBeast"));
}

TEST_F(RookieGuideModuleTest, TheJoysticksStepLeavesTheLowerLeftQuarterFree) {
    tipOf("walk")->setAutoSubmit(false); // its target is no control, so any click would complete it
    activate("walk");
    struct Case {
        double x, y;
        bool reaches;
    };
    // The cases sit on both sides of each border: x 639 passes and 640 does not, y 385 passes and
    // 384 does not. The last one lies in the opposite corner.
    for (Case c : {Case{100, 700, true}, Case{639, 385, true}, Case{640, 700, false}, Case{100, 384, false},
                   Case{900, 100, false}})
        EXPECT_EQ(tapReaches(c.x, c.y), c.reaches) << c.x << ", " << c.y;
}

TEST_F(RookieGuideModuleTest, AStandingMessageBoxTakesTouchesWhateverTheStep) {
    activate("openBag");
    auto alert = box(300, 150);
    int alertClicks = 0;
    alert->addEventListener(rt::MouseEvent::CLICK,
                            rt::Listener::fn(alert.get(), [&](rt::Event&) { ++alertClicks; }));
    orvane::MsgBox::add(alert, false);
    // The point is far from the focus at (310, 210)-(350, 250) but inside the alert, so only the
    // box's precedence over the step lets the click arrive.
    host_->tap(50, 50);
    EXPECT_EQ(alertClicks, 1);
    orvane::MsgBox::remove(*alert);
    // With the box removed the step confines touches again, without a new activation.
    EXPECT_FALSE(tapReaches(900, 600));
}

TEST_F(RookieGuideModuleTest, ThePauseWindowTakesTouchesWhateverTheStep) {
    activate("openBag");
    rt::Ref<PauseWindow> pause = registry().fetchSingleton<PauseWindow>();
    pause->registerKUI("KUI_Pause");
    pause->tryPause(PauseType::NORMAL);
    // The window needs some frames to open before its button can be measured and tapped.
    frames(5);
    ASSERT_TRUE(PauseWindow::isPaused());
    // The bounds are taken in stage coordinates because the host taps in them. The middle of the
    // button lies outside the focus, so the tap would be swallowed if the step had its way.
    rt::Rectangle resume = pause->bnResume->getBounds(&stage());
    host_->tap(resume.x + resume.width / 2, resume.y + resume.height / 2);
    EXPECT_FALSE(PauseWindow::isPaused());
}

TEST_F(RookieGuideModuleTest, TheNoticeOfAFailedLoadCanBeAnsweredWhateverTheStep) {
    activate("openBag");
    int retried = 0;
    // The callback runs when the retry button is pressed; counting its calls shows that the tap
    // arrived, and arrived once.
    LoadFailureNotice::show("assets/ui/bag.pkg", "no such file", [&] { ++retried; });
    const rt::DisplayObject* button =
        orvane::test::findNamed(*LoadFailureNotice::panel(), LoadFailureNotice::RETRY_BUTTON);
    // Fatal on purpose, because the button is dereferenced on the next line.
    ASSERT_TRUE(button);
    rt::Rectangle bounds = button->getBounds(&stage());
    host_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_EQ(retried, 1);
}

TEST_F(RookieGuideModuleTest, AStepWhoseFocusCannotBePressedConfinesNothing) {
    activate("openBag");
    // A pane opened over the step, covering its focus, takes its touches.
    auto pane = box(200, 200);
    // The pane covers (250, 150)-(450, 350) and so the whole focus. The tap at (260, 160) is on
    // the pane but beside the focus, so it arrives only because the step has stopped confining.
    pane->setX(250);
    pane->setY(150);
    int paneClicks = 0;
    pane->addEventListener(rt::MouseEvent::CLICK,
                           rt::Listener::fn(pane.get(), [&](rt::Event&) { ++paneClicks; }));
    stage().addChild(pane);
    host_->tap(260, 160);
    EXPECT_EQ(paneClicks, 1) << "the pane covers the focus";
    stage().removeChild(*pane);
    // No frame runs between the pane's removal and this tap, so the step has to notice at the
    // touch itself that its focus can be pressed again.
    EXPECT_FALSE(tapReaches(900, 600)) << "the pane gone, the step holds the touches again";
    // The screen slid aside, its focus beyond the right edge.
    screen->setX(WIDTH);
    // The tip follows its target over frames, so the move is given two of them before the tap, and
    // again on the way back.
    frames(2);
    EXPECT_TRUE(tapReaches(900, 600));
    screen->setX(0);
    frames(2);
    EXPECT_FALSE(tapReaches(900, 600));
}

TEST_F(RookieGuideModuleTest, AHiddenStepConfinesNothing) {
    activate("openBag");
    // The step is not submitted here; its tip merely leaves the stage with the screen. The
    // backdrop stays and can still count the tap.
    stage().removeChild(*screen);
    EXPECT_TRUE(tapReaches(900, 600));
}

TEST_F(RookieGuideModuleTest, ADisposedModuleConfinesNothing) {
    activate("openBag");
    // The module is disposed with the step running and its tip still on the stage, so whatever
    // held the touches back has to go with the module.
    orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->dispose();
    EXPECT_TRUE(tapReaches(900, 600));
}

} // namespace
} // namespace game
