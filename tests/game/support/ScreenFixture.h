#pragma once
// A test of the game's screens on the headless host: a content folder, a design size of 1280 x 768
// in Platform, the pop-up and tips layers on the stage, and the animation documents of the
// animation tests for icon sheets. At the end it retires the managers
// that the screens use and checks that every object the test made is freed.

#include "game/common/components/BmpMCIcon.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/events/ScreenFittedEvent.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/GWindow.h"
#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tests/orvane/framework/animotion/AnimFixture.h"

namespace game::test {

class ScreenFixture : public orvane::test::AnimFixture {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 768;

    void SetUp() override {
        // Kept for the whole run, so made before the count of live objects is taken.
        IOSWindow::MODAL_BMPD();
        orvane::OrvaneFactory::GBC();
        AnimFixture::SetUp();
        orvane::OrvaneFactory::setStage(&stage());
        Platform::setWIDTH(WIDTH);
        Platform::setHEIGHT(HEIGHT);
        popUps = layer();
        orvane::PopUpManager::INIT(popUps);
        tips = layer();
        orvane::TipManager::INIT(tips);
    }
    void tearDownContent() override {
        QBubbleText::clearAll();
        orvane::TipManager::clearAll();
        orvane::MVCCharge::Instance().dispose();
        GWindow::clearAll();
        orvane::MouseDrag::Instance().dispose();
        if (orvane::BmpPlayer* player = orvane::BmpPlayer::existing())
            player->dispose();
        if (orvane::KUIManager::exists())
            orvane::KUIManager::Instance().dispose();
        orvane::AssetUtil::Instance().setPreferredGettingSpriteFunction({});
        orvane::GTimerManager::Instance().disposeAll();
        orvane::EnterFrame::Instance().removeAll();
        Platform::shutDown();
        popUps = nullptr;
        tips = nullptr;
        skins = nullptr;
        orvane::OrvaneFactory::setStage(nullptr);
        AnimFixture::tearDownContent();
    }
    rt::Ref<rt::Sprite> layer() {
        auto sprite = rt::make<rt::Sprite>();
        stage().addChild(sprite);
        return sprite;
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    /// The game's fitting to a new window size, as the game tells it on the global bus.
    void fitTheScreenTo(int width, int height) {
        Platform::setWIDTH(width);
        Platform::setHEIGHT(height);
        orvane::OrvaneFactory::GBC().dispatchEvent(
            rt::make<orvane::GBCEvent>(ScreenFittedEvent::SCREEN_FITTED));
    }
    /// Whether the object's bounds cover the whole of the present screen.
    bool coversTheScreen(rt::DisplayObject& cover) {
        rt::Rectangle covered = cover.getBounds(&stage());
        return covered.x <= 0 && covered.y <= 0 && covered.x + covered.width >= Platform::WIDTH() &&
               covered.y + covered.height >= Platform::HEIGHT();
    }

    rt::Ref<rt::Sprite> popUps;
    rt::Ref<rt::Sprite> tips;
    rt::Ref<rt::Package> skins;
};

} // namespace game::test
