/*
 * Checks how GButton and GCheckBox turn pointer input and their own state into the picture that a
 * skin shows. Skins are built from named children such as "outState" and "txtLabel", and
 * visibleChildren() lists the visible ones in child order, so one string describes the whole look.
 * The host moves and presses a simulated pointer, whose events reach the button through its skin.
 * Listeners added by the tests record what the component announces and in which order.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/ButtonSkin.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/GCheckBox.h"
#include "runtime/input/MouseEvent.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

// A skin that switches its own states on request, and may refuse to.
class SwitchingSkin : public rt::Sprite, public IButtonSkin {
public:
    bool useAsSkin() const override { return used; }
    void setUseAsSkin(bool on) override { used = on; }
    // Records the name of each state asked for. When broken is set it throws before recording, so
    // a failed request leaves no trace in shown.
    void showState(rt::DisplayObject* state) override {
        if (broken)
            throw std::runtime_error("no states");
        shown.push_back(state ? state->name() : "none");
    }
    void setLabel(const std::string& text) override { caption = text; }
    bool used = false;
    bool broken = false;
    std::vector<std::string> shown;
    std::string caption;
};

class GButtonTest : public test::ComponentFixture {
protected:
    void tearDownComponents() override {
        // The cast gives both pointers one type for the list. A member the test never filled is
        // null and skipped, and a button that has already ended is disposed a second time.
        for (auto* component : {button.get(), static_cast<GButton*>(check.get())})
            if (component)
                component->dispose();
        button = nullptr;
        check = nullptr;
    }
    /// The button's skin at (100, 100), 40 pixels square.
    rt::Ref<rt::Sprite> skinned(bool withSelected = true) {
        auto skin = buttonSkin(100, 100, withSelected);
        button = rt::make<GButton>();
        button->setSkin(skin);
        return skin;
    }
    // The skin covers 100 to 140 on both axes, so (120, 120) is its middle and (600, 600) lies
    // well outside.
    void over() { host().move(120, 120); }
    void out() { host().move(600, 600); }

    rt::Ref<GButton> button;
    rt::Ref<GCheckBox> check;
};

TEST_F(GButtonTest, APlainSkinShowsOnlyTheLabelAndOneStateAndTakesThePointerItself) {
    auto skin = skinned();
    // "bg" is hidden as well: of all the children only the current picture and the label stay
    // visible.
    EXPECT_EQ(test::ComponentFixture::visibleChildren(*skin), "outState txtLabel");
    EXPECT_EQ(button->label(), "确定");
    EXPECT_FALSE(skin->mouseChildren());
    EXPECT_TRUE(skin->buttonMode());
    // Unlike a plain BaseComponent, a button has autoDispose on without being asked.
    EXPECT_TRUE(button->autoDispose());
}

TEST_F(GButtonTest, ThePointerSwitchesThePicturesAndAPressStaysUntilTheRollOut) {
    auto skin = skinned();
    int clicks = 0;
    auto sink = rt::make<rt::EventDispatcher>();
    button->addEventListener(rt::MouseEvent::CLICK,
                             rt::Listener::fn(sink.get(), [&](rt::Event&) { ++clicks; }));
    over();
    EXPECT_EQ(visibleChildren(*skin), "overState txtLabel");
    host().press(120, 120);
    EXPECT_EQ(visibleChildren(*skin), "downState txtLabel");
    host().release(120, 120);
    // Releasing over the button does not go back to the over picture. Only the roll out changes
    // it.
    EXPECT_EQ(visibleChildren(*skin), "downState txtLabel");
    EXPECT_EQ(clicks, 1);
    out();
    EXPECT_EQ(visibleChildren(*skin), "outState txtLabel");
}

TEST_F(GButtonTest, ASelectedButtonKeepsItsPictureButStillTellsItsListeners) {
    auto skin = skinned();
    std::vector<std::string> seen;
    auto sink = rt::make<rt::EventDispatcher>();
    auto note = rt::Listener::fn(sink.get(), [&](rt::Event& e) { seen.push_back(e.type()); });
    for (const char* type : {rt::MouseEvent::ROLL_OVER, rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::ROLL_OUT})
        button->addEventListener(type, note);
    // Selecting pins the picture, so the pointer events that follow must leave it alone while
    // still reaching the listeners.
    button->setSelected(true);
    EXPECT_EQ(button->txtLabel->textColor(), GButton::DEFAULT_SELECTED_TEXT_COLOR);
    over();
    host().press(120, 120);
    out();
    EXPECT_EQ(visibleChildren(*skin), "selectedState txtLabel");
    EXPECT_EQ(seen, (std::vector<std::string>{"rollOver", "mouseDown", "rollOut"}));

    button->setEnabled(false); // a disabled selected button keeps its picture
    EXPECT_EQ(visibleChildren(*skin), "selectedState txtLabel");
    // Deselecting works while the button is disabled and restores both the out picture and
    // 0x112233, the colour the label had when the skin was made.
    button->setSelected(false);
    EXPECT_EQ(visibleChildren(*skin), "outState txtLabel");
    EXPECT_EQ(button->txtLabel->textColor(), 0x112233u);
}

TEST_F(GButtonTest, DisablingAPressedButtonBringsBackTheOutPictureAndStopsTheTaps) {
    auto skin = skinned();
    over();
    host().press(120, 120);
    button->setEnabled(false);
    EXPECT_EQ(visibleChildren(*skin), "outState txtLabel");
    // Ends the press before the click listener is added, so the count below covers only the tap on
    // the disabled button.
    host().release(120, 120);
    int clicks = 0;
    auto sink = rt::make<rt::EventDispatcher>();
    button->addEventListener(rt::MouseEvent::CLICK,
                             rt::Listener::fn(sink.get(), [&](rt::Event&) { ++clicks; }));
    host().tap(120, 120);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GButtonTest, WithoutASelectedPictureSelectingOnlyRecolours) {
    auto skin = skinned(false);
    // The colour is read at the moment of selection: green shows because it is set first. Blue,
    // set while already selected, needs a deselect and a new select to appear.
    button->setSelectedTextColor(0x00FF00);
    button->setSelected(true);
    EXPECT_EQ(visibleChildren(*skin), "outState txtLabel");
    EXPECT_EQ(button->txtLabel->textColor(), 0x00FF00u);
    button->setSelectedTextColor(0x0000FF); // waits for the next selection
    EXPECT_EQ(button->txtLabel->textColor(), 0x00FF00u);
    button->setSelected(false);
    button->setSelected(true);
    EXPECT_EQ(button->txtLabel->textColor(), 0x0000FFu);
}

TEST_F(GButtonTest, WithoutALabelFieldTheLabelIsOnlyStored) {
    auto skin = rt::make<rt::Sprite>();
    skin->addChild(part("outState"));
    button = rt::make<GButton>();
    // Set before there is a skin, and lost: setSkin() takes the label from the skin, and one
    // without a text field gives an empty string. Only a label set afterwards is kept.
    button->setLabel("旧");
    button->setSkin(skin);
    EXPECT_EQ(button->label(), "");
    button->setLabel("新");
    EXPECT_EQ(button->label(), "新");
}

TEST_F(GButtonTest, ASkinThatSwitchesItsOwnStatesIsAskedAndOneThatFailsIsSwitchedByItsChildren) {
    auto skin = rt::make<SwitchingSkin>();
    for (const char* name : {"bg", "outState", "overState"})
        skin->addChild(part(name));
    skin->setX(100);
    skin->setY(100);
    stage().addChild(skin);
    button = rt::make<GButton>();
    button->setSkin(skin);
    EXPECT_TRUE(skin->used);
    button->setLabel("开始");
    EXPECT_EQ(skin->caption, "开始");
    over();
    // "outState" was asked for when the skin was set and "overState" by the roll over. The button
    // does not ask for the label as a state.
    EXPECT_EQ(skin->shown, (std::vector<std::string>{"outState", "overState"}));

    // From here showState() throws, so the button must fall back to switching the children's
    // visibility itself, which also hides "bg".
    skin->broken = true;
    out();
    EXPECT_EQ(visibleChildren(*skin), "outState");
}

TEST_F(GButtonTest, AButtonEndsOnTheFrameAfterItsSkinLeavesTheStage) {
    auto skin = skinned();
    // Disposal waits for the frame after the removal, and then the members bound to the skin's
    // children are cleared too.
    stage().removeChild(*skin);
    host().frames(1);
    EXPECT_TRUE(button->disposed());
    EXPECT_FALSE(button->outState);
}

TEST_F(GButtonTest, ACheckBoxTogglesOnAClickAndAnnouncesEveryChange) {
    auto skin = buttonSkin();
    check = rt::make<GCheckBox>();
    check->setSkin(skin);
    std::vector<std::string> seen;
    auto sink = rt::make<rt::EventDispatcher>();
    check->addEventListener(rt::MouseEvent::CLICK, rt::Listener::fn(sink.get(), [&](rt::Event&) {
                                seen.push_back(check->selected() ? "click:on" : "click:off");
                            }));
    check->addEventListener(rt::Event::CHANGE, rt::Listener::fn(sink.get(), [&](rt::Event& e) {
                                seen.push_back(std::string("change:") +
                                               (static_cast<CompEvent&>(e).data().toBool() ? "on" : "off"));
                            }));
    // Click listeners run before the toggle and still see the old state, so the order is
    // "click:off", then "change:on". Code that needs the new state should listen for CHANGE, whose
    // data carries it.
    host().tap(120, 120);
    EXPECT_EQ(seen, (std::vector<std::string>{"click:off", "change:on"}));
    EXPECT_EQ(visibleChildren(*skin), "selectedState txtLabel");
    seen.clear();
    // Already selected by the tap, so nothing changes and nothing is announced. The next call does
    // change the state and sends one event, without any click.
    check->setSelected(true);
    EXPECT_TRUE(seen.empty());
    check->setSelected(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"change:off"}));
    check->setEnabled(false);
    seen.clear();
    check->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); // not from the skin: no toggle
    EXPECT_FALSE(check->selected());
}

} // namespace
} // namespace orvane
