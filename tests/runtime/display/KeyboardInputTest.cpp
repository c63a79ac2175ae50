/*
 * Checks how the stage hands keys, text and compositions to the object that has the focus. Editor
 * logs the calls to its input hooks, while Recorder or a listener notes the events, so a test can
 * tell an event from the default action that follows it. The fixture puts one Editor on a fresh
 * Stage, and the tests drive it through the stage's calls for pointers, keys and frames. Focus has
 * to be set first, by a press or setFocus, for the editor to be given input.
 */
#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/TextEvent.h"

namespace rt::test {
namespace {

using ::testing::ElementsAre;

// An editable object as a text field would be: it takes the focus on a press and records what
// its input hooks are given.
class Editor : public Sprite {
public:
    // One line for each hook call, in order, such as "key 65" or "compose ni 2".
    std::vector<std::string> log;
    bool isFocusable() const override { return true; }
    bool wantsTextInput() const override { return true; }
    void handleKeyDown(KeyboardEvent& e) override { log.push_back("key " + std::to_string(e.keyCode())); }
    void handleTextInput(const std::string& text) override { log.push_back("text " + text); }
    void handleComposition(const std::string& text, int caret) override {
        log.push_back("compose " + text + " " + std::to_string(caret));
    }
    void handleFocusChange(bool focused) override { log.push_back(focused ? "focus in" : "focus out"); }
};

// Gives each test its own stage with a focusable editor at the origin, 100 by 30.
class KeyboardInputTest : public DisplayTest {
protected:
    // The base goes first, because it counts the live objects before this fixture makes its own.
    void SetUp() override {
        DisplayTest::SetUp();
        stage = make<Stage>();
        stage->setName("stage");
        editor = make<Editor>();
        editor->setName("editor");
        // The filled rectangle gives a press something to hit.
        editor->graphics().beginFill(0);
        editor->graphics().drawRect(0, 0, 100, 30);
        stage->addChild(editor);
        rec = make<Recorder>();
    }
    // The references are dropped before the base's TearDown runs: the fixture object outlives it,
    // so objects still held here would be counted as leaked.
    void TearDown() override {
        stage->dispose();
        stage = nullptr;
        editor = nullptr;
        rec = nullptr;
        DisplayTest::TearDown();
    }
    Ref<Stage> stage;
    Ref<Editor> editor;
    Ref<Recorder> rec;
};

TEST_F(KeyboardInputTest, APressFocusesAnEditableObjectWhichThenTakesKeysAndText) {
    rec->listen(*stage, KeyboardEvent::KEY_DOWN);
    rec->listen(*editor, FocusEvent::FOCUS_IN);
    stage->pointerDown(Stage::MOUSE_POINTER_ID, 10, 10);
    stage->pointerUp(Stage::MOUSE_POINTER_ID, 10, 10);
    ASSERT_EQ(stage->focus(), editor.get());
    EXPECT_TRUE(stage->textInputWanted());

    stage->keyDown(Keyboard::A, 'a');
    stage->textInput("好");
    // Composition text reaches its own hook with the caret position and is not logged as typed
    // text.
    stage->textEditing("ni", 2);
    EXPECT_THAT(editor->log, ElementsAre("focus in", "key 65", "text 好", "compose ni 2"));
    EXPECT_THAT(rec->take(), ElementsAre("editor:focusIn", "stage:keyDown")) << "key events bubble";

    stage->pointerDown(Stage::MOUSE_POINTER_ID, 500, 500); // a press elsewhere takes the focus away
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(editor->log.back(), "focus out");
}

TEST_F(KeyboardInputTest, APreventedEventKeepsItsDefaultFromHappening) {
    stage->setFocus(editor.get());
    auto stop = Listener::fn(rec.get(), [](Event& e) { e.preventDefault(); });
    editor->addEventListener(TextEvent::TEXT_INPUT, stop);
    stage->textInput("x");
    // Only the focus line is there: the listener stopped the text before the hook was called.
    EXPECT_THAT(editor->log, ElementsAre("focus in"));

    stage->setFocus(nullptr);
    stage->keyDown(Keyboard::BACK);
    EXPECT_TRUE(stage->exitRequested());
    // Without the release the second press would pass for a repeat of a held key and be ignored,
    // and the last check would hold without testing the listener.
    stage->keyUp(Keyboard::BACK);
    stage->clearExitRequest();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stop);
    stage->keyDown(Keyboard::BACK);
    EXPECT_FALSE(stage->exitRequested());
}

TEST_F(KeyboardInputTest, AHeldKeyRepeatsOnceAFrameFromTheFrameAfterItsPress) {
    std::vector<std::string> seen;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, Listener::fn(rec.get(), [&](Event& e) {
                                auto& k = static_cast<KeyboardEvent&>(e);
                                seen.push_back(std::to_string(k.keyCode()) + (k.isRepeat() ? "r" : ""));
                            }));
    stage->keyDown(Keyboard::W);
    stage->keyDown(Keyboard::W); // the device's own repeat is ignored
    // This first frame after the press adds nothing; the next two add one repeat each, which makes
    // "87", "87r", "87r".
    stage->enterFrame();
    stage->enterFrame();
    stage->enterFrame();
    stage->keyUp(Keyboard::W);
    // The key is up, so this frame adds nothing.
    stage->enterFrame();
    EXPECT_THAT(seen, ElementsAre("87", "87r", "87r"));

    stage->keyDown(Keyboard::D);
    stage->focusLost(); // leaving the application lets go of held keys
    stage->enterFrame();
    EXPECT_THAT(seen, ElementsAre("87", "87r", "87r", "68"));
}

} // namespace
} // namespace rt::test
