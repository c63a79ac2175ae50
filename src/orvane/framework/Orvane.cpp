/*
 * Brings the framework up in a fixed order: the stage is published, the layers are built, the
 * loaders and layer facades are initialised, and last the subclass's listeners are added.
 * initStatics() hands out the layers made by initUI() and the version stored by startUp(), so it
 * cannot run ahead of either.
 */
#include "orvane/framework/Orvane.h"

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/ui/MouseUI.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/NormalLayer.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"

namespace orvane {

Orvane::Orvane() = default;
Orvane::~Orvane() = default;

void Orvane::startUp(const std::string& version) {
    rt::log("********Orvane.startUp,项目启动,项目版本号:", version, "***********************************");
    version_ = version;
    OrvaneFactory::setStage(stage());
    initUI();
    initStatics();
    addListen();
}

void Orvane::initUI() {
    normalLay_ = rt::make<rt::Sprite>();
    popLay_ = rt::make<rt::Sprite>();
    msgBoxLay_ = rt::make<rt::Sprite>();
    tipsLay_ = rt::make<rt::Sprite>();
    mouseUILay_ = rt::make<rt::Sprite>();
    loadingLay_ = rt::make<rt::Sprite>();
    normalLay_->setMouseEnabled(false);
    // The order of this list, not that of the creation above, sets the stacking: each layer lies
    // over those before it, so mouseUILay_ ends on top.
    for (const auto& layer : {normalLay_, popLay_, loadingLay_, msgBoxLay_, tipsLay_, mouseUILay_})
        addChild(layer);
}

void Orvane::initStatics() {
    GLoader::INIT(MAX_PARALLEL_LOADS, version_);
    GURLLoader::INIT(version_);
    NormalLayer::INIT(normalLay_);
    PopUpManager::INIT(popLay_);
    MouseUI::INIT(mouseUILay_);
    LoadingLayer::INIT(loadingLay_);
    MsgBox::INIT(msgBoxLay_, DEFAULT_MSGBOX_SKIN);
    TipManager::INIT(tipsLay_);
}

void Orvane::dispose() {
    // Keeps the root alive to the end of the method, even if a step below drops the last other
    // reference.
    rt::Ref<Orvane> keep(this);
    removeListen();
    AssetUtil::Instance().stopAll(this, true);
    AssetUtil::Instance().removeAll(this, true);
    Sprite::dispose();
}

} // namespace orvane
