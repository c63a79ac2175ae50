#pragma once
// A headless game with the parts that the loading road stands on: a stage with a loading layer,
// the framework's loaders initialised, a content folder of its own, and skins for the loading
// panel registered by name. It tears everything down again and checks that nothing is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/components/LoadFailureNotice.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/assets/vo/LoadingVO.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/events/LoadingEvent.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/orvane/support/ContentFixture.h"

namespace game::test {

/// A panel skin with the named children the panel knows; without a bar clip it scales its shape.
inline rt::Ref<rt::Sprite> panelSkin() {
    auto skin = rt::make<rt::Sprite>();
    for (const char* name : {"txtDesc", "txtBytes", "txtPercent", "txtTip"}) {
        auto text = rt::make<rt::TextField>();
        text->setName(name);
        skin->addChild(text);
    }
    auto bar = rt::make<rt::Shape>();
    bar->setName("prgScaleBar");
    skin->addChild(bar);
    return skin;
}

inline std::string textOf(rt::DisplayObjectContainer& skin, const std::string& name) {
    auto* text = dynamic_cast<rt::TextField*>(skin.getChildByName(name));
    return text ? text->text() : "<none>";
}

class AssetsFixture : public orvane::test::ContentFixture {
protected:
    static constexpr const char* VERSION = "1.0.1";

    void SetUp() override {
        orvane::OrvaneFactory::GBC(); // lives for the whole run, so it is no leak of a test
        IOSWindow::MODAL_BMPD();      // so does the boxes' cover, which the road's end sets
        ContentFixture::SetUp();
        LoadFailureNotice::dismiss();
        orvane::OrvaneFactory::setStage(&host_->stage());
        loadingLayer = rt::make<rt::Sprite>();
        host_->stage().addChild(loadingLayer);
        orvane::LoadingLayer::INIT(loadingLayer);
        orvane::GLoader::INIT(10, VERSION);
        orvane::GURLLoader::INIT(VERSION);
        for (std::string_view name : {LoadingType::PRELOADING, LoadingType::DEFAULT, LoadingType::WAITTING})
            registerSkin(std::string(name));
        busListener_ = busListener();
        for (const char* type :
             {orvane::LoadingEvent::SHOW_LOADING_PANE, orvane::LoadingEvent::SET_LOADING_PROGRESS,
              orvane::LoadingEvent::HIDE_LOADING_PANE})
            orvane::OrvaneFactory::GBC().addEventListener(type, busListener_);
    }

    void tearDownContent() override {
        for (const char* type :
             {orvane::LoadingEvent::SHOW_LOADING_PANE, orvane::LoadingEvent::SET_LOADING_PROGRESS,
              orvane::LoadingEvent::HIDE_LOADING_PANE})
            orvane::OrvaneFactory::GBC().removeEventListener(type, busListener_);
        for (const std::string& name : skins_)
            orvane::AssetUtil::Instance().unregisterClass(name);
        orvane::MVCCharge::Instance().dispose();
        LoadFailureNotice::dismiss();
        orvane::BmpPlayer::Instance().dispose();
        // What the start-up command at the road's end made.
        orvane::KUIManager::Instance().dispose();
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
        orvane::GLoader::ClearQueue();
        orvane::GTimerManager::Instance().disposeAll();
        orvane::EnterFrame::Instance().removeAll();
        host_->stage().removeChildren();
        loadingLayer = nullptr;
        orvane::OrvaneFactory::setStage(nullptr);
        busEvents.clear();
    }

    /// Makes a skin of the panel buildable under that layout name.
    void registerSkin(const std::string& name) {
        orvane::AssetUtil::Instance().registerClass(name, [] { return rt::Ref<rt::Object>(panelSkin()); });
        skins_.push_back(name);
    }

    /// The loading events of the bus with the record they carried.
    struct BusEvent {
        std::string type;
        std::string url;
        int start = 0;
        int end = 0;
    };
    std::vector<BusEvent> busEvents;

    rt::Ref<rt::Sprite> loadingLayer;

private:
    rt::Listener busListener() {
        return rt::Listener::fn(loadingLayer.get(), [this](rt::Event& event) {
            BusEvent seen{event.type(), {}, 0, 0};
            if (auto* bus = dynamic_cast<orvane::GBCEvent*>(&event))
                if (auto vo = bus->data().as<LoadingVO>()) {
                    seen.url = vo->url;
                    seen.start = vo->panelStartFrame;
                    seen.end = vo->panelEndFrame;
                }
            busEvents.push_back(seen);
        });
    }

    std::vector<std::string> skins_;
    rt::Listener busListener_;
};

} // namespace game::test
