/*
 * Checks the static helpers around the display list: the two layers that share the same way of
 * adding and removing children, the logger that writes into an attached text field, and the reset
 * event's copy.
 */
#include <gtest/gtest.h>

#include "game/common/events/ResetGameEvent.h"
#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/utils/Logger.h"
#include "game/common/utils/LoggerOutput.h"
#include "runtime/display/Sprite.h"
#include "tests/orvane/support/RegistryFixture.h"

namespace game {
namespace {

class GameLayersTest : public orvane::test::RegistryFixture {};

TEST_F(GameLayersTest, ALayerStartsEmptyStacksOnTopAndIgnoresAnotherLayersChild) {
    auto exclusive = rt::make<rt::Sprite>();
    auto topBar = rt::make<rt::Sprite>();
    // This child is there before INIT, so the count of 0 below shows that INIT empties the
    // container it is given.
    exclusive->addChild(rt::make<rt::Sprite>());
    ExclusiveLayer::INIT(exclusive);
    AvatarTopbarLayer::INIT(topBar);
    EXPECT_EQ(exclusive->numChildren(), 0);

    auto city = rt::make<rt::Sprite>();
    auto bar = rt::make<rt::Sprite>();
    ExclusiveLayer::add(city);
    ExclusiveLayer::add(rt::make<rt::Sprite>());
    AvatarTopbarLayer::add(bar);
    EXPECT_EQ(exclusive->getChildIndex(*city), 0);
    // The bar belongs to the other layer; the call must leave it where it is.
    ExclusiveLayer::remove(*bar);
    EXPECT_EQ(bar->parent(), topBar.get());
    AvatarTopbarLayer::remove(*bar);
    EXPECT_EQ(bar->parent(), nullptr);
    ExclusiveLayer::INIT(exclusive);
    EXPECT_EQ(exclusive->numChildren(), 0);
}

TEST_F(GameLayersTest, TheLoggerWritesOnlyToAnAttachedField) {
    Logger("nothing", "attached");
    LoggerOutput::textFiled = rt::make<rt::TextField>();
    Logger("TrPlatform init", 3, true);
    Logger(rt::Value("下一行"));
    // Arguments are joined by two spaces and each call ends its own line; the call made before the
    // field was attached left nothing behind.
    EXPECT_EQ(LoggerOutput::textFiled->text(), "TrPlatform init  3  true\n下一行\n");
    // The field is static and would keep collecting text from later tests.
    LoggerOutput::textFiled = nullptr;
}

// Each value differs from an empty default, so a field forgotten by clone() would show.
TEST_F(GameLayersTest, AResetEventKeepsEverythingInItsCopy) {
    ResetGameEvent event(ResetGameEvent::RESET, "ExitGameCommand", 7, true, true);
    auto copy = rt::cast<ResetGameEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "onGameReset");
    EXPECT_EQ(copy->sender(), "ExitGameCommand");
    EXPECT_EQ(copy->data().toInt(), 7);
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}

} // namespace
} // namespace game
