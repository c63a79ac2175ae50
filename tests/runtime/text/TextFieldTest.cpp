/*
 * Drives TextField as a user would, with keys, typed text, input method compositions and pointer
 * presses sent through a Stage, and checks text, caret, selection, scrolling, layout and drawn
 * pixels. A central rule is that edits by the user pass the filters and send CHANGE, while edits
 * by code do neither. Most input tests start from inputField, which puts a focused field on a
 * stage and counts its CHANGE events in changes_. Tests of layout and formats use a field without
 * a stage.
 */
#include <gtest/gtest.h>

#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/TextEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextMarkup.h"

namespace rt {
namespace {

// Has no spaces, so wrapping it has to break between characters.
const std::string kLongChineseLine = "文泉驿微米黑是一款中文字体，它可以在很多不同的系统上显示汉字与标点符号";

// Holds the stage and the field under test, and checks that no object outlives a test.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = Object::liveCount(); }
    // The stage is disposed while it is still held, then the references are dropped, and only
    // after that can collect free the rest for the count.
    void TearDown() override {
        if (stage_)
            stage_->dispose();
        stage_ = nullptr;
        field_ = nullptr;
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }

    /// An input field on a stage, focused.
    TextField& inputField(std::string_view text = {}) {
        stage_ = make<Stage>(400, 300);
        field_ = make<TextField>();
        field_->setType(TextFieldType::Input);
        field_->setWidth(200);
        field_->setHeight(40);
        field_->setText(text);
        stage_->addChild(field_);
        // Focus comes after the field has its text and its place on the stage, and the caret then
        // stands at the end of the text.
        stage_->setFocus(field_.get());
        field_->addEventListener(Event::CHANGE, Listener::fn([this](Event&) { ++changes_; }), false, 0,
                                 false);
        return *field_;
    }
    void press(std::uint32_t key) {
        stage_->keyDown(key);
        stage_->keyUp(key);
    }

    std::size_t before_ = 0;
    Ref<Stage> stage_;
    Ref<TextField> field_;
    int changes_ = 0;
};

// From "ab-C1中2345" the restriction takes out "-" and "中", which leaves "abC12345", and the limit
// of 5 cuts that to "abC12". All of it is one edit with one CHANGE.
TEST_F(TextFieldTest, TypedTextIsFilteredByTheRestrictionAndCutAtMaxChars) {
    TextField& f = inputField();
    f.setRestrict("a-zA-Z0-9_");
    f.setMaxChars(5);
    stage_->textInput("ab-C1中2345");
    EXPECT_EQ(f.text(), "abC12");
    EXPECT_EQ(f.caretIndex(), 5u);
    EXPECT_EQ(changes_, 1);
    // Nothing fits any more: no change, and no event.
    stage_->textInput("x");
    // The "x" above is allowed but has no room, while "!" is not allowed in the first place.
    stage_->textInput("!");
    EXPECT_EQ(f.text(), "abC12");
    EXPECT_EQ(changes_, 1);
    // A typed character replaces the selection, which makes room.
    f.setSelection(0, 2);
    // The two selected characters go first, so 3 remain and 2 of the 3 typed ones fit: "xy" +
    // "C12".
    stage_->textInput("xyz");
    EXPECT_EQ(f.text(), "xyC12");
    // Code is held to neither.
    f.setText("不受限制的文本!");
    EXPECT_EQ(f.text(), "不受限制的文本!");
    // The second CHANGE came from typing "xyz"; setText added none.
    EXPECT_EQ(changes_, 2);
}

TEST_F(TextFieldTest, ChangeIsSentOnlyForTheUsersEdits) {
    TextField& f = inputField("abc");
    f.setText("abcd");
    f.appendText("e");
    f.replaceText(0, 1, "A");
    f.setHtmlText("<b>x</b>");
    f.setTextFormat(TextFormat{.bold = true});
    EXPECT_EQ(changes_, 0);
    // The markup left just "x". Backspace removes it and "y" is typed, which makes two changes;
    // Left only moves the caret.
    press(Keyboard::BACKSPACE);
    stage_->textInput("y");
    press(Keyboard::LEFT);
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(f.text(), "y");
}

// TEXT_INPUT is sent before the text goes in, so a listener can still stop it. The refused "1"
// sends no CHANGE either, which leaves one, for the "c".
TEST_F(TextFieldTest, PreventingTextInputKeepsTheTextOut) {
    TextField& f = inputField("ab");
    auto refuseDigits = Listener::fn([](Event& e) {
        // The cast holds because this listener is added for TEXT_INPUT only.
        if (static_cast<TextEvent&>(e).text() == "1")
            e.preventDefault();
    });
    f.addEventListener(TextEvent::TEXT_INPUT, refuseDigits, false, 0, false);
    stage_->textInput("1");
    stage_->textInput("c");
    EXPECT_EQ(f.text(), "abc");
    EXPECT_EQ(changes_, 1);
}

// Follows one field through a chain of edits, so each step depends on the text and caret left by
// the one before. The four changes at the end are Backspace, Delete, the typed "X" and the typed
// "中文".
TEST_F(TextFieldTest, KeysEdit) {
    TextField& f = inputField("abcd");
    EXPECT_EQ(f.caretIndex(), 4u);
    press(Keyboard::BACKSPACE);
    EXPECT_EQ(f.text(), "abc");
    press(Keyboard::LEFT);
    press(Keyboard::LEFT);
    EXPECT_EQ(f.caretIndex(), 1u);
    press(Keyboard::DELETE);
    EXPECT_EQ(f.text(), "ac");
    press(Keyboard::HOME);
    stage_->textInput("X");
    EXPECT_EQ(f.text(), "Xac");
    press(Keyboard::END);
    EXPECT_EQ(f.caretIndex(), 3u);
    press(Keyboard::RIGHT);
    EXPECT_EQ(f.caretIndex(), 3u);
    // Shift extends the selection; typing replaces it; Left collapses it to its start.
    stage_->setModifiers(false, true, false);
    press(Keyboard::LEFT);
    press(Keyboard::LEFT);
    stage_->setModifiers(false, false, false);
    // The text is "Xac" with the caret at 3, so two steps left select from 1 to 3. The begin index
    // is the smaller one although the caret moved backwards.
    EXPECT_EQ(f.selectionBeginIndex(), 1u);
    EXPECT_EQ(f.selectionEndIndex(), 3u);
    // Selects backwards, with the caret already at 1. Left must go to the start of the selection,
    // not one further to 0.
    f.setSelection(3, 1);
    press(Keyboard::LEFT);
    EXPECT_EQ(f.caretIndex(), 1u);
    f.setSelection(1, 3);
    stage_->textInput("中文");
    EXPECT_EQ(f.text(), "X中文");
    // Backspace and Delete at the ends do nothing.
    press(Keyboard::END);
    press(Keyboard::DELETE);
    press(Keyboard::HOME);
    press(Keyboard::BACKSPACE);
    EXPECT_EQ(f.text(), "X中文");
    // The keys at the ends changed nothing, so they must not have sent CHANGE.
    EXPECT_EQ(changes_, 4);
}

TEST_F(TextFieldTest, EnterBreaksTheLineOnlyInAMultilineField) {
    TextField& f = inputField("ab");
    press(Keyboard::ENTER);
    EXPECT_EQ(f.text(), "ab");
    f.setMultiline(true);
    press(Keyboard::ENTER);
    stage_->textInput("c");
    EXPECT_EQ(f.text(), "ab\nc");
    EXPECT_EQ(f.numLines(), 2u);
    press(Keyboard::UP);
    // The caret was after "c", in column 1 of the second line, and goes to column 1 of the first.
    // Down leads back: the second line starts at index 3, and 3 + 1 = 4.
    EXPECT_EQ(f.caretIndex(), 1u);
    press(Keyboard::DOWN);
    EXPECT_EQ(f.caretIndex(), 4u);
}

TEST_F(TextFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
    TextField& f = inputField("ab");
    f.setSelection(1, 1);
    double plainWidth = f.textWidth();
    stage_->textEditing("zhong", 5);
    // The composition is laid out with the text, so textWidth grows, but it is not part of text()
    // until it is committed.
    EXPECT_EQ(f.text(), "ab");
    EXPECT_EQ(f.composition(), U"zhong");
    EXPECT_GT(f.textWidth(), plainWidth + 20);
    // Keys belong to the input method while it composes.
    press(Keyboard::BACKSPACE);
    EXPECT_EQ(f.text(), "ab");
    EXPECT_EQ(changes_, 0);
    // The commit comes as ordinary typed text, followed by an empty edit that ends the
    // composition. The character goes in at index 1, which puts the caret at 2.
    stage_->textInput("中");
    stage_->textEditing("", 0);
    EXPECT_EQ(f.text(), "a中b");
    EXPECT_TRUE(f.composition().empty());
    EXPECT_EQ(f.caretIndex(), 2u);
    EXPECT_EQ(changes_, 1);
    // Losing the focus drops an unfinished composition.
    stage_->textEditing("wen", 3);
    stage_->setFocus(nullptr);
    // Dropped, not committed: the text below is still without "wen".
    EXPECT_TRUE(f.composition().empty());
    EXPECT_EQ(f.text(), "a中b");
}

TEST_F(TextFieldTest, APasswordShowsABulletForEveryCharacter) {
    TextField& f = inputField();
    f.setDisplayAsPassword(true);
    stage_->textInput("secret");
    EXPECT_EQ(f.text(), "secret");
    Ref<TextField> bullets = make<TextField>();
    bullets->setText("••••••");
    // Six letters must measure the same as six bullets in a field with the same default format,
    // while text() still gives the real characters.
    EXPECT_DOUBLE_EQ(f.textWidth(), bullets->textWidth());
    f.setDisplayAsPassword(false);
    EXPECT_NE(f.textWidth(), bullets->textWidth());
    // Line breaks stay breaks.
    f.setDisplayAsPassword(true);
    f.setText("ab\ncd");
    EXPECT_EQ(f.numLines(), 2u);
}

TEST_F(TextFieldTest, ALongChineseLineWrapsIntoSeveralLinesWithinTheWidth) {
    Ref<TextField> f = make<TextField>();
    f->setWidth(120);
    f->setText(kLongChineseLine);
    // Without word wrap the width of the field has no influence on the number of lines.
    EXPECT_EQ(f->numLines(), 1u);
    f->setWordWrap(true);
    EXPECT_GE(f->numLines(), 3u);
    // The text has the width less one gutter on each side.
    EXPECT_LE(f->textWidth(), 120 - 2 * TextField::GUTTER);
    EXPECT_EQ(f->width(), 120);
}

// The box shrinks from 300 to the text and its gutters, and the alignment decides which edge stays
// put. If the fitted width were 40, the box would lose 260, and x would be 100 for Left, 230 for
// Center and 360 for Right.
TEST_F(TextFieldTest, AutoSizeFitsTheBoxAroundTheText) {
    struct Case {
        TextFieldAutoSize autoSize;
        double share; // of the lost width that x moves by
    };
    for (Case c : {Case{TextFieldAutoSize::Left, 0}, Case{TextFieldAutoSize::Center, 0.5},
                   Case{TextFieldAutoSize::Right, 1}}) {
        Ref<TextField> f = make<TextField>();
        f->setX(100);
        f->setWidth(300);
        f->setText("中文");
        f->setAutoSize(c.autoSize);
        double fitted = f->textWidth() + 2 * TextField::GUTTER;
        EXPECT_DOUBLE_EQ(f->width(), fitted);
        EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 2 * TextField::GUTTER);
        EXPECT_DOUBLE_EQ(f->x(), 100 + (300 - fitted) * c.share);
        // It follows the text.
        f->setText("中文中文");
        // The longer text must widen the box without another call to setAutoSize.
        EXPECT_GT(f->width(), fitted + 20);
        EXPECT_DOUBLE_EQ(f->getBounds(nullptr).width, f->width());
    }
    // A wrapping field keeps its width and grows down.
    Ref<TextField> wrapped = make<TextField>();
    wrapped->setWidth(120);
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(TextFieldAutoSize::Left);
    wrapped->setText("中");
    double oneLine = wrapped->height();
    wrapped->setText(kLongChineseLine);
    EXPECT_EQ(wrapped->width(), 120);
    // More than two and a half lines high means at least three lines, so the box grew with the
    // wrapped text.
    EXPECT_GT(wrapped->height(), 2.5 * oneLine);
}

TEST_F(TextFieldTest, FormatsOfRangesAndOfMarkup) {
    Ref<TextField> f = make<TextField>();
    f->setDefaultTextFormat(TextFormat{.size = 16, .color = 0x112233});
    f->setHtmlText("<font color=\"#FF0000\">红</font>黑<b>粗</b>");
    EXPECT_EQ(f->text(), "红黑粗");
    EXPECT_EQ(f->getTextFormat(0, 1).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(1, 2).color, 0x112233u);
    EXPECT_EQ(f->getTextFormat(0, 3).size, 16);
    // A member that differs within the range comes back unset: the first character is red and the
    // others are not. The size is the same for all three, so it is reported.
    EXPECT_FALSE(f->getTextFormat(0, 3).color);
    EXPECT_FALSE(f->getTextFormat(0, 3).bold);
    EXPECT_EQ(f->getTextFormat(2, 3).bold, true);
    // Setting the default changes only what comes later.
    f->setDefaultTextFormat(TextFormat{.bold = true});
    f->appendText("新");
    EXPECT_EQ(f->getTextFormat(3, 4).bold, true);
    // The new default is merged into the old one: bold is added and the size of 16 stays.
    EXPECT_EQ(f->getTextFormat(3, 4).size, 16);
    EXPECT_FALSE(f->getTextFormat(1, 2).bold.value_or(false));
    // A paragraph member reaches the whole paragraph.
    f->setText("one\ntwo");
    // The range covers only the "w" of "two". The colour stays on that character, while the
    // alignment spreads over its paragraph, from 4 to 7, and leaves the first one alone.
    f->setTextFormat(TextFormat{.color = 0x00FF00, .align = TextAlign::Center}, 5, 6);
    EXPECT_EQ(f->getTextFormat(4, 7).align, TextAlign::Center);
    EXPECT_EQ(f->getTextFormat(0, 3).align, TextAlign::Left);
    EXPECT_EQ(f->getTextFormat(5, 6).color, 0x00FF00u);
    // Unset because "t" and "o" kept their old colour.
    EXPECT_FALSE(f->getTextFormat(4, 7).color);
    // The markup reads back.
    Ref<TextField> copy = make<TextField>();
    // Goes out as markup and back in through a second field, which must end up with the same text,
    // colour and alignment.
    copy->setHtmlText(f->htmlText());
    EXPECT_EQ(copy->text(), f->text());
    EXPECT_EQ(copy->getTextFormat(5, 6).color, 0x00FF00u);
    EXPECT_EQ(copy->getTextFormat(4, 7).align, TextAlign::Center);
    // Markup past its bounds is refused, and the text stays.
    std::string deep;
    // The <= makes one tag more than the limit allows.
    for (std::size_t i = 0; i <= TextMarkup::MAX_NESTING; ++i)
        deep += "<i>";
    EXPECT_THROW(f->setHtmlText(deep), TextMarkupError);
    EXPECT_EQ(f->text(), "one\ntwo");
}

TEST_F(TextFieldTest, ScrollingFollowsTheCaret) {
    TextField& f = inputField();
    f.setMultiline(true);
    f.setWordWrap(true);
    f.setText("1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_EQ(f.numLines(), 8u);
    // The box of 40 shows about two lines. Code that sets the text does not scroll.
    EXPECT_GE(f.maxScrollV(), 6u);
    // Lines are counted from 1, so 1 means the top.
    EXPECT_EQ(f.scrollV(), 1u);
    f.setSelection(f.length(), f.length());
    EXPECT_EQ(f.scrollV(), f.maxScrollV());
    // Up to the line above the view.
    press(Keyboard::UP);
    press(Keyboard::UP);
    EXPECT_EQ(f.scrollV(), f.maxScrollV() - 1);
    f.setSelection(0, 0);
    EXPECT_EQ(f.scrollV(), 1u);
    f.setScrollV(100);
    // A value past the end is cut to the largest scroll position, at which the last line is at the
    // bottom.
    EXPECT_EQ(f.scrollV(), f.maxScrollV());
    EXPECT_EQ(f.bottomScrollV(), 8u);
}

TEST_F(TextFieldTest, AnUnwrappedInputScrollsSidewaysToKeepTheCaretInView) {
    TextField& f = inputField();
    f.setWidth(60);
    stage_->textInput(kLongChineseLine);
    // The view is 60 wide and the caret stands at the end of the text, so the scroll has to be
    // more than the width of the text less 60.
    EXPECT_GT(f.scrollH(), f.textWidth() - 60);
    EXPECT_LE(f.scrollH(), f.textWidth());
    press(Keyboard::HOME);
    EXPECT_EQ(f.scrollH(), 0);
}

TEST_F(TextFieldTest, APressFocusesAnInputFieldAndPlacesTheCaret) {
    TextField& f = inputField("abcdef");
    // Focus is taken away first, so that only the press can bring it back.
    stage_->setFocus(nullptr);
    f.setX(50);
    f.setY(20);
    Ref<TextField> beside = make<TextField>();
    beside->setText("dynamic");
    beside->setY(100);
    stage_->addChild(beside);
    // One unit inside the left gutter, so on the front part of the "a", which puts the caret
    // before it.
    stage_->pointerDown(Stage::MOUSE_POINTER_ID, 50 + TextField::GUTTER + 1, 30);
    stage_->pointerUp(Stage::MOUSE_POINTER_ID, 50 + TextField::GUTTER + 1, 30);
    EXPECT_EQ(stage_->focus(), &f);
    EXPECT_EQ(f.caretIndex(), 0u);
    // Inside the box, which ends at 250, but to the right of the text: the caret goes to the end.
    stage_->pointerDown(Stage::MOUSE_POINTER_ID, 240, 30);
    stage_->pointerUp(Stage::MOUSE_POINTER_ID, 240, 30);
    EXPECT_EQ(f.caretIndex(), 6u);
    EXPECT_TRUE(stage_->textInputWanted());
    // A display-only field takes no focus.
    stage_->pointerDown(Stage::MOUSE_POINTER_ID, 5, 105);
    stage_->pointerUp(Stage::MOUSE_POINTER_ID, 5, 105);
    EXPECT_NE(stage_->focus(), beside.get());
}

TEST_F(TextFieldTest, TheCaretBlinksOnTheFrameClock) {
    TextField& f = inputField("a");
    EXPECT_TRUE(f.caretShown());
    // One blink period hides the caret; a second one shows it again. The clock counts frames, not
    // time, so the test needs no waiting.
    for (int i = 0; i < TextField::CARET_BLINK_FRAMES; ++i)
        stage_->enterFrame();
    EXPECT_FALSE(f.caretShown());
    // Typing brings it back at once.
    stage_->textInput("b");
    EXPECT_TRUE(f.caretShown());
    // Two full periods after typing bring the caret back to shown, so the "b" also started the
    // count anew.
    for (int i = 0; i < 2 * TextField::CARET_BLINK_FRAMES; ++i)
        stage_->enterFrame();
    EXPECT_TRUE(f.caretShown());
    stage_->setFocus(nullptr);
    // A field without focus has no caret, whatever the blink count is.
    EXPECT_FALSE(f.caretShown());
}

TEST_F(TextFieldTest, TextIsDrawnInsideTheBoxOnly) {
    stage_ = make<Stage>(200, 100);
    stage_->resize(200, 100);
    // An opaque white background, so that the dark pixels counted below come from the text.
    stage_->setColor(0xFFFFFFFF);
    Ref<TextField> f = make<TextField>();
    f->setX(20);
    f->setY(30);
    f->setWidth(80);
    f->setHeight(30);
    f->setDefaultTextFormat(TextFormat{.size = 20});
    // Far too long for the box, and unwrapped: what does not fit must be cut.
    f->setText(kLongChineseLine);
    stage_->addChild(f);
    ASSERT_TRUE(stage_->render());
    FrameView frame = stage_->frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Rows are stride apart in the buffer, which need not equal the visible width.
            std::uint32_t pixel = frame.pixels[y * frame.stride + x];
            // Looks at one colour channel alone, bits 8 to 15, which is enough to tell dark text
            // from white.
            bool dark = ((pixel >> 8) & 0xFF) < 128;
            // The box starts at (20, 30) and is 80 by 30, so it ends before x = 100 and y = 60.
            bool inBox = x >= 20 && x < 100 && y >= 30 && y < 60;
            (inBox ? inside : outside) += dark;
        }
    }
    // Makes sure that text was drawn at all; on an empty picture the check for nothing outside
    // would pass too.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace rt
