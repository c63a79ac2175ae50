/*
 * Opens message boxes on a stage, taps their buttons at computed positions and checks the answers,
 * the titles and the modal fill. MsgBox builds a box from a skin class looked up by name, centres
 * it on its layer and draws the fill that keeps input from what lies underneath. A tap on a button
 * closes the box, tells the callback or the CLOSE listeners which button it was, and clears the
 * fill when no box is left. The fixture counts the clicks that get through to an object below the
 * layer, which shows whether the fill is blocking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "runtime/display/BitmapData.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

// These must equal the qualified names of the skin structs, under which SetUp registers their
// factories.
constexpr const char* TITLED = "test.box.TitledSkin";
constexpr const char* PLAIN = "test.box.PlainSkin";

struct BoxBackground : rt::Sprite {
    RT_CLASS(BoxBackground, rt::Sprite, "test.box")

public:
    // Starts with a text no test expects, so a title that was never written can be told from one
    // that was. declare() makes the variable known to the runtime under its name.
    std::string title = "unset";
    static void declare(rt::Describer<BoxBackground>& d) { d.variable("title", &BoxBackground::title); }
};

// 300 x 150, with OK, YES and NO along its foot.
struct PlainSkin : rt::Sprite {
    RT_CLASS(PlainSkin, rt::Sprite, "test.box")

public:
    PlainSkin() {
        auto background = rt::make<BoxBackground>();
        // The names of the children match the members the tests read on a box, such as windowBg,
        // txtContent and bnOK. Renaming one here would break that link.
        background->setName("windowBg");
        background->graphics().beginFill(0xC0A060);
        background->graphics().drawRect(0, 0, 300, 150);
        addChild(background);
        auto content = rt::make<rt::TextField>();
        content->setName("txtContent");
        addChild(content);
        button("bnOK", 10);
        button("bnYes", 100);
        button("bnNo", 200);
    }

protected:
    // Each button is 40 x 30 with its top at 100. The tap positions further down are worked out
    // from these numbers and have to change with them.
    void button(const std::string& name, double x) {
        auto b = rt::make<rt::Sprite>();
        b->setName(name);
        b->graphics().beginFill(0x603010);
        b->graphics().drawRect(0, 0, 40, 30);
        b->setX(x);
        b->setY(100);
        addChild(b);
    }
};

struct TitledSkin : PlainSkin {
    RT_CLASS(TitledSkin, PlainSkin, "test.box")

public:
    TitledSkin() {
        auto title = rt::make<rt::TextField>();
        title->setName("txtTitle");
        addChild(title);
    }
};

// Where the buttons of a centred box land on a 1280 x 768 stage.
constexpr double FOOT_Y = 384 - 75 + 115;
// The left edge of the box is 640 - 150 = 490; the button's own x of 10 and half its width, 20,
// give 520. YES comes to 610 and NO to 710 in the same way, and the row is at 384 - 75 + 100 + 15
// = 424.
constexpr double BOX_OK_X = 640 - 150 + 30;
constexpr double BOX_YES_X = 640 - 150 + 120;
constexpr double BOX_NO_X = 640 - 150 + 220;

class MsgBoxTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        AssetUtil::Instance().registerClass(std::string(PlainSkin::qualifiedName),
                                            [] { return rt::make<PlainSkin>(); });
        AssetUtil::Instance().registerClass(std::string(TitledSkin::qualifiedName),
                                            [] { return rt::make<TitledSkin>(); });
        // Covers the whole stage and is added before the box layer, so it lies beneath it. A click
        // is counted only if nothing on the layer takes it.
        below = box(1280, 768);
        below->addEventListener(rt::MouseEvent::CLICK,
                                rt::Listener::fn([this](rt::Event&) { ++clicksBelow; }));
        stage().addChild(below);
        boxes = layer();
        MsgBox::INIT(boxes, PLAIN);
    }
    void tearDownManagers() override {
        MsgBox::clear();
        MVCCharge::Instance().dispose();
        // INIT throws while the previous layer is alive, so the reference must be let go for the
        // SetUp of the next test to succeed.
        below = boxes = nullptr;
    }
    // contentBounds() gives an optional that is empty when there is nothing to measure.
    bool filled() const { return static_cast<bool>(boxes->contentBounds(false)); }

    rt::Ref<rt::Sprite> below, boxes;
    int clicksBelow = 0;
};

// What the callbacks of the boxes heard.
struct Answers : rt::Object {
    void onClose(MsgBoxEvent& event) {
        buttons.push_back(event.button());
        params = event.params();
    }
    // Takes no event, for the case of a callback without a parameter.
    void onCloseBare() { ++bareCalls; }
    // Opens a box while another is still being closed.
    void openAnother(MsgBoxEvent&) { MsgBox::alert("又一个"); }

    std::vector<int> buttons;
    Arguments params;
    int bareCalls = 0;
};

TEST_F(MsgBoxTest, TheBackgroundTakesTheDefaultTitleOnlyWhenTheSkinHasNoTitleField) {
    auto plain = MsgBox::alert("正文");
    EXPECT_EQ(rt::cast<BoxBackground>(plain->windowBg)->title, MsgBoxUI::DEFAULT_TITLE);
    auto titled = MsgBox::alert("正文", "", TITLED);
    EXPECT_EQ(titled->txtTitle->text(), "");
    EXPECT_EQ(rt::cast<BoxBackground>(titled->windowBg)->title, "");
    // A title given by the caller goes to the background, in place of the default.
    auto named = MsgBox::alert("正文", "公告");
    EXPECT_EQ(rt::cast<BoxBackground>(named->windowBg)->title, "公告");
}

TEST_F(MsgBoxTest, AskShowsYesAndNoAndTheNoButtonAnswersZeroWithTheParameters) {
    auto answers = rt::make<Answers>();
    // The values after the callback are kept with the box and come back in the event, in the same
    // order.
    auto box = MsgBox::ask("放生吗？", "", "", MsgBoxCallback::of(answers, &Answers::onClose), 7, "龙");
    EXPECT_FALSE(box->bnOK->visible());
    EXPECT_TRUE(box->bnYes->visible());
    EXPECT_TRUE(box->bnNo->visible());
    host().tap(BOX_NO_X, FOOT_Y);
    EXPECT_EQ(answers->buttons, std::vector<int>{MsgBox::NO});
    // The code of NO is zero, so a button value of 0 is a real answer and must not be read as no
    // answer.
    EXPECT_EQ(MsgBox::NO, 0);
    ASSERT_EQ(answers->params.size(), 2u);
    EXPECT_EQ(answers->params[0].toInt(), 7);
    EXPECT_EQ(answers->params[1].toString(), "龙");
    EXPECT_EQ(MsgBox::numChildren(), 0);
    // Closing disposes the box; the local reference is what still allows it to be asked.
    EXPECT_TRUE(box->disposed());
}

TEST_F(MsgBoxTest, ACallbackWithoutAParameterIsCalledWithNoneAndEachButtonGivesItsCode) {
    auto answers = rt::make<Answers>();
    MsgBox::alert("好", "", "", MsgBoxCallback::of(answers, &Answers::onCloseBare));
    host().tap(BOX_OK_X, FOOT_Y);
    EXPECT_EQ(answers->bareCalls, 1);
    auto yes = MsgBox::ask("确定？");
    std::vector<int> heard;
    // The box can also be listened to directly, without a callback. The cast holds because CLOSE
    // is sent as a MsgBoxEvent.
    yes->addEventListener(MsgBoxEvent::CLOSE, rt::Listener::fn([&](rt::Event& e) {
                              heard.push_back(static_cast<MsgBoxEvent&>(e).button());
                          }));
    host().tap(BOX_YES_X, FOOT_Y);
    EXPECT_EQ(heard, std::vector<int>{MsgBox::YES});
}

TEST_F(MsgBoxTest, TheFillIsDrawnOnceUnderTheBoxesAndClearedWithTheLast) {
    auto first = MsgBox::alert("一");
    std::optional<rt::Rectangle> fill = boxes->contentBounds(false);
    ASSERT_TRUE(fill);
    EXPECT_DOUBLE_EQ(fill->width, 1280 * MsgBox::FILL_OVERSIZE);
    EXPECT_DOUBLE_EQ(fill->height, 768 * MsgBox::FILL_OVERSIZE);
    // The box covers x from 490 to 790, so (5, 5) hits the fill alone and the click goes no
    // further.
    host().tap(5, 5);
    EXPECT_EQ(clicksBelow, 0);
    auto second = MsgBox::alert("二");
    EXPECT_EQ(MsgBox::numChildren(), 2);
    // One box is still open, so the fill has to stay. The tap on OK then closes the second box,
    // and with it the fill goes.
    MsgBox::remove(*first);
    EXPECT_TRUE(filled());
    host().tap(BOX_OK_X, FOOT_Y);
    EXPECT_FALSE(filled());
    host().tap(5, 5);
    EXPECT_EQ(clicksBelow, 1);
}

TEST_F(MsgBoxTest, ABoxOpenedByACallbackKeepsTheFill) {
    auto answers = rt::make<Answers>();
    MsgBox::ask("再来？", "", "", MsgBoxCallback::of(answers, &Answers::openAnother));
    // The callback adds a new box while the old one closes. The fill may be cleared only if the
    // layer is empty once the callback has run, or the new box would stand without one.
    host().tap(BOX_YES_X, FOOT_Y);
    EXPECT_EQ(MsgBox::numChildren(), 1);
    EXPECT_TRUE(filled());
}

TEST_F(MsgBoxTest, EmptyingTheLayerBehindTheFacadeLeavesNoFillThatBlocksInput) {
    MsgBox::alert("一");
    MsgBox::alert("二");
    // Goes around MsgBox and empties the container itself. A fill left behind would catch each
    // click with no box there to close.
    boxes->removeChildren();
    EXPECT_FALSE(filled());
    host().tap(5, 5);
    EXPECT_EQ(clicksBelow, 1);
}

TEST_F(MsgBoxTest, APanelIsCentredByItsBoundsOverAPictureFill) {
    auto picture = rt::make<rt::BitmapData>(10, 10, true, 0xFF000000);
    MsgBox::setModalFill(picture);
    auto panel = box(100, 60);
    MsgBox::add(panel, true);
    // 640 - 100 / 2 = 590 and 384 - 60 / 2 = 354.
    EXPECT_EQ(panel->x(), 590);
    EXPECT_EQ(panel->y(), 354);
    EXPECT_TRUE(filled());
    MsgBox::remove(*panel);
    // The second remove finds the panel gone and does nothing.
    MsgBox::remove(*panel);
    EXPECT_FALSE(filled());
    // The fill is a static setting that would carry over to later tests, so the default is put
    // back.
    MsgBox::setModalFill(MsgBox::DEFAULT_FILL);
}

TEST_F(MsgBoxTest, OutsideTextIsEscapedBeforeItEntersMarkup) {
    const std::string name = "<b>阿狸</b> & \"小白\"";
    // The text of a box is read as markup. Without the escape, the tag and the ampersand in the
    // name would be parsed; with it, the text field shows the name exactly as written.
    auto box = MsgBox::alert("放生" + Markup::escape(name) + "？");
    EXPECT_EQ(box->txtContent->text(), "放生" + name + "？");
}

TEST_F(MsgBoxTest, ASecondInitWhileTheLayerLivesThrows) {
    try {
        MsgBox::INIT(boxes, PLAIN);
        // Reached only if INIT returns, which would mean that the second call was accepted.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "INIT()，方法不可以重复调用！");
    }
}

} // namespace
} // namespace orvane
