/*
 * Checks how the pop-up, mouse and loading layers stack, remove and clear their objects, and how a
 * custom cursor replaces the system pointer. Each facade is static and works on the container that
 * its INIT was given. The cursor set with setUI() sits on the mouse layer and is moved by
 * MouseDrag, so the fixture disposes that manager too.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/ui/MouseUI.h"
#include "orvane/framework/assistant/ui/NormalLayer.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

class LayersTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        popUps = layer();
        mouse = layer();
        loading = layer();
        PopUpManager::INIT(popUps);
        MouseUI::INIT(mouse);
        LoadingLayer::INIT(loading);
        // Three objects each for the pop-up and mouse layers give the index tests a known height.
        // The loading layer stays empty.
        for (int i = 0; i < 3; ++i) {
            PopUpManager::add(box(1, 1));
            MouseUI::add(box(1, 1));
        }
    }
    void tearDownManagers() override {
        MouseDrag::Instance().dispose();
        popUps = mouse = loading = nullptr;
    }

    rt::Ref<rt::Sprite> popUps, mouse, loading;
};

TEST_F(LayersTest, PopUpIndexesOutOfRangeGoToTheBottomAndAutoToTheTop) {
    struct Case {
        int index;
        int expected;
    };
    // Three objects stand on the layer before each add.
    const Case cases[] = {{PopUpManager::AUTO, 3}, {0, 0}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    // The window is removed again at the end of each round, so each index meets exactly three
    // objects and 0 to 3 are in range. AUTO is a value of its own: -1 counts as out of range and
    // goes to the bottom.
    for (const Case& c : cases) {
        auto window = box(1, 1);
        PopUpManager::add(window, c.index);
        EXPECT_EQ(popUps->getChildIndex(*window), c.expected) << c.index;
        PopUpManager::remove(*window);
    }

    auto window = box(1, 1);
    PopUpManager::add(window, 0);
    // Adding a window that is already there moves it, so the count is 3 + 1 = 4 and not 5.
    PopUpManager::add(window);
    EXPECT_EQ(PopUpManager::numChildren(), 4);
    EXPECT_EQ(popUps->getChildIndex(*window), 3);
    // An index one past the end, for a window on the layer already, restacks it on top.
    PopUpManager::add(window, 0);
    // The window itself is one of the four objects, which makes 4 the end of the layer here and
    // not out of range as in the table above.
    PopUpManager::add(window, 4);
    EXPECT_EQ(popUps->getChildIndex(*window), 3);
}

TEST_F(LayersTest, MouseLayerPutsOutOfRangeOnTopAndRemovesOnlyItsOwn) {
    auto cursor = box(1, 1);
    // An index too high lands on top, at 3, where the pop-up layer would send it to the bottom.
    MouseUI::add(cursor, 5);
    EXPECT_EQ(mouse->getChildIndex(*cursor), 3);
    MouseUI::add(cursor, 0);
    EXPECT_EQ(mouse->getChildIndex(*cursor), 0);
    EXPECT_TRUE(MouseUI::remove(*cursor));

    auto window = box(1, 1);
    PopUpManager::add(window);
    // An object on another layer is refused with false and stays where it is.
    EXPECT_FALSE(MouseUI::remove(*window));
    EXPECT_EQ(window->parent(), popUps.get());
    // The cursor has no parent any more; removing it from a layer it is not on must pass quietly.
    PopUpManager::remove(*cursor);
}

TEST_F(LayersTest, LoadingLayerClearsEverything) {
    // Clearing an empty layer is allowed.
    LoadingLayer::clear();
    LoadingLayer::add(box(1, 1));
    auto panel = box(1, 1);
    LoadingLayer::add(panel);
    EXPECT_EQ(loading->getChildIndex(*panel), 1);
    LoadingLayer::clear();
    EXPECT_EQ(loading->numChildren(), 0);
}

TEST_F(LayersTest, ACustomCursorFollowsThePointerAndIsReplacedWhole) {
    // Taking the cursor away when none is set changes nothing.
    MouseUI::setUI(nullptr);
    EXPECT_TRUE(stage().pointerVisible());

    auto a = box(10, 10);
    auto b = box(10, 10);
    MouseUI::setUI(a, MouseDrag::REGISTRATION);
    EXPECT_FALSE(stage().pointerVisible());
    host().move(200, 100);
    // The cursor is moved by the drag manager, so it needs a frame after the pointer move.
    host().frames(1);
    EXPECT_EQ(a->x(), 200);
    EXPECT_EQ(a->y(), 100);

    MouseUI::setUI(b, MouseDrag::REGISTRATION);
    EXPECT_EQ(a->parent(), nullptr);
    // The old cursor must leave the drag manager as well as the layer, or it would go on following
    // the pointer.
    EXPECT_FALSE(MouseDrag::Instance().hasTarget(a.get()));
    EXPECT_TRUE(MouseDrag::Instance().hasTarget(b.get()));
    EXPECT_EQ(b->parent(), mouse.get());
    EXPECT_EQ(MouseUI::ui(), b.get());

    MouseUI::setUI(nullptr);
    EXPECT_TRUE(stage().pointerVisible());
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(LayersTest, BeforeInitTheCursorIsRefusedWithALogLineAndOtherUseThrows) {
    // The mouse layer is disposed and let go to bring MouseUI back to having no container. After
    // that setUI() only logs, add() throws and remove() answers false.
    mouse->dispose();
    mouse = nullptr;
    rt::Object::collect();
    MouseUI::setUI(box(1, 1));
    EXPECT_TRUE(loggedLine("MouseUI.setUI失败，因为_mouseContainer不存在!,请调用MouseUI.INIT传递容器！"));
    EXPECT_THROW(MouseUI::add(box(1, 1)), Error);
    EXPECT_FALSE(MouseUI::remove(*box(1, 1)));
}

} // namespace
} // namespace orvane
