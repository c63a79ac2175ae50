/*
 * Takes the application root through start-up and disposal: the layers it stacks, the managers
 * that receive them, and the version it hands to the loader. The fixture puts a fresh root on the
 * stage, and each test calls startUp() itself. Loader and tips keep static state, so the teardown
 * clears them after disposing the root.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/Orvane.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/support/DisplayFixture.h"

namespace orvane {
namespace {

struct Root : Orvane {
    int moduleStarts = 0;
    int listens = 0;
    // Listed from bottom to top; the first test compares this order with the child indexes by
    // position.
    const std::vector<rt::Sprite*> layers() const {
        return {normalLay_.get(), popLay_.get(),  loadingLay_.get(),
                msgBoxLay_.get(), tipsLay_.get(), mouseUILay_.get()};
    }

protected:
    void startUpModules() override { ++moduleStarts; }
    void addListen() override { ++listens; }
};

class OrvaneTest : public test::DisplayFixture {
protected:
    void SetUp() override {
        OrvaneFactory::GBC();
        DisplayFixture::SetUp();
        root = rt::make<Root>();
        stage().addChild(root);
    }
    void tearDownManagers() override {
        root->dispose();
        root = nullptr;
        GLoader::ClearQueue();
        TipManager::clearAll();
    }
    rt::Ref<Root> root;
};

TEST_F(OrvaneTest, StartUpStacksTheSixLayersAndHandsThemToTheirFacades) {
    root->startUp();
    EXPECT_EQ(root->version(), Orvane::DEFAULT_VERSION);
    ASSERT_EQ(root->numChildren(), 6);
    std::vector<rt::Sprite*> layers = root->layers();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(&root->getChildAt(i), layers[static_cast<std::size_t>(i)]);
    // The bottom layer takes no mouse input itself, but the objects on it still do.
    EXPECT_FALSE(layers[0]->mouseEnabled());
    EXPECT_TRUE(layers[0]->mouseChildren());
    EXPECT_EQ(PopUpManager::container(), layers[1]);
    EXPECT_EQ(TipManager::container(), layers[4]);
    EXPECT_EQ(OrvaneFactory::stage(), &stage());
    EXPECT_EQ(GLoader::maxCount(), Orvane::MAX_PARALLEL_LOADS);
    EXPECT_EQ(root->listens, 1);
    // Start-up has called addListen() but not startUpModules(), so modules are not yet running
    // when it returns.
    EXPECT_EQ(root->moduleStarts, 0);
}

TEST_F(OrvaneTest, TheVersionGoesToTheLoadersAndASecondStartUpFails) {
    root->startUp("2.3.4");
    EXPECT_EQ(root->version(), "2.3.4");
    EXPECT_EQ(GLoader::version(), "2.3.4");
    EXPECT_THROW(root->startUp("2.3.4"), Error);
}

TEST_F(OrvaneTest, TheBusIsTheSameOnEveryRead) {
    // Taken before startUp(), so a bus replaced during start-up would show as a different address.
    rt::EventDispatcher* bus = &OrvaneFactory::GBC();
    root->startUp();
    EXPECT_EQ(&OrvaneFactory::GBC(), bus);
}

TEST_F(OrvaneTest, DisposeTakesTheLayersOffWithoutEmptyingThem) {
    root->startUp();
    MsgBox::add(box(10, 10), false);
    // The root keeps its references to the layers after disposal, so the box can still be found on
    // index 3, the message box layer.
    root->dispose();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(root->layers()[3]->numChildren(), 1);
}

} // namespace
} // namespace orvane
