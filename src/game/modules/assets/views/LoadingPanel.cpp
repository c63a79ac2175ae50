/*
 * Draws a progress record on a skin built by layout name and keeps that skin centred while the
 * panel is up. The method show picks the skin, joins the loading layer, hooks the frame handler
 * and then writes progress and tip; hide takes these down but keeps the skin. Writes to a skin's
 * children go through part, which gives null for a child the skin lacks, so a skin may carry just
 * some of them. The tip timer is made in created, which therefore has to run before show.
 */
#include "game/modules/assets/views/LoadingPanel.h"

#include <cmath>
#include <exception>

#include "game/common/platform/Platform.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/SkinContracts.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

// The optional named children of the skins.
constexpr const char* DESCRIPTION = "txtDesc";
constexpr const char* BYTES = "txtBytes";
constexpr const char* PERCENT_FIELD = "txtPercent";
constexpr const char* BAR_CLIP = "mcLoadingBar";
constexpr const char* BAR_SHAPE = "prgScaleBar";
constexpr const char* TIP = "txtTip";

constexpr double BYTES_PER_KILOBYTE = 1024;
constexpr double WHOLE = 100;

// A missing child and a child that is no text field both give null, so callers need just one test.
rt::TextField* asText(const rt::Ref<rt::DisplayObject>& object) {
    return dynamic_cast<rt::TextField*>(object.get());
}

} // namespace

void LoadingPanel::declare(rt::Describer<LoadingPanel>& d) {
    orvane::inject(d, "configModel", &LoadingPanel::configModel);
}

void LoadingPanel::created() {
    SpriteView::created();
    initView();
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &LoadingPanel::onTipTick);
    tipTimer_ = rt::make<orvane::GTimer>(TIP_PERIOD, 0, false, std::move(listeners));
    // The first tip is picked here, since the timer brings one only after a full period and an
    // earlier show would have none to write.
    nextTip();
}

void LoadingPanel::show(const rt::Ref<LoadingVO>& vo) {
    if (!vo)
        return;
    // The skin comes first, because the steps below place it and write into its children.
    useSkinFor(vo->type);
    shown_ = true;
    // Without its layer (no root has started) the panel still keeps its state for the next show.
    if (orvane::LoadingLayer::container())
        orvane::LoadingLayer::add(rt::Ref<rt::DisplayObject>(this));
    if (skin_) {
        addChild(skin_);
        placeSkin();
        orvane::EnterFrame::Instance().add(frameHandler());
    }
    setProgress(vo);
    tipTimer_->start();
    showTip();
}

void LoadingPanel::setProgress(const rt::Ref<LoadingVO>& vo) {
    if (!skin_ || !vo)
        return;
    if (rt::TextField* text = asText(part(DESCRIPTION)))
        text->setHtmlText(vo->description);
    // Loaded bytes round down and the total rounds up, so an unfinished load does not look
    // complete: 1536 of 2560 bytes reads "1 /3".
    if (rt::TextField* text = asText(part(BYTES)))
        text->setText(std::to_string(rt::toInt(std::floor(vo->loaded / BYTES_PER_KILOBYTE))) + " /" +
                      std::to_string(rt::toInt(std::ceil(vo->total / BYTES_PER_KILOBYTE))));
    if (rt::TextField* text = asText(part(PERCENT_FIELD)))
        text->setText(std::to_string(rt::toInt(WHOLE * vo->loaded / vo->total)) + "%");
    writeBar(*vo);
}

// The bar clip, when there is one, takes the frame of the record's share; only a skin without
// one scales its bar shape instead.
void LoadingPanel::writeBar(const LoadingVO& vo) {
    if (rt::Ref<rt::DisplayObject> bar = part(BAR_CLIP)) {
        int share = vo.panelEndFrame - vo.panelStartFrame;
        // The percentage is scaled into the record's share. Half loaded with a share from 25 to 75
        // gives 50 * 50 / 100 = 25, hence frame 50.
        int frame = vo.panelStartFrame + rt::toInt(std::ceil(WHOLE * vo.loaded / vo.total) * share / WHOLE);
        try {
            if (auto* holder = dynamic_cast<orvane::KUIBmpMC*>(bar.get()))
                holder->gotoAndStop(frame);
            else if (auto* clip = dynamic_cast<orvane::BmpMC*>(bar.get()))
                clip->gotoAndStop(frame);
            placeSkin();
        } catch (const std::exception&) {
            // A frame the clip does not have (the first frame of a share starting at 0) leaves
            // the bar where it was.
        }
        return;
    }
    // A total of 0, as in a record whose size is not known, would divide by zero; the shape then
    // keeps its last scale.
    if (rt::Ref<rt::DisplayObject> bar = part(BAR_SHAPE); bar && vo.total > 0)
        bar->setScaleX(vo.loaded / vo.total);
}

void LoadingPanel::hide() {
    orvane::EnterFrame::Instance().remove(frameHandler());
    if (tipTimer_)
        tipTimer_->stop();
    // The skin is only detached, not disposed, so that the next show of the same type can add it
    // again without building it.
    if (skin_ && skin_->parent() == this)
        removeChild(*skin_);
    orvane::LoadingLayer::remove(*this);
    shown_ = false;
}

void LoadingPanel::useSkinFor(const std::string& type) {
    // The name kept is that of the skin really built. After a fallback to DEFAULT, the next
    // request for the missing type does not match and tries to build it again.
    if (skin_ && type == skinName_)
        return;
    dropSkin();
    if (!buildSkin(type) && !buildSkin(LoadingType::DEFAULT))
        rt::log("LoadingPanel: no skin for", type, "nor", LoadingType::DEFAULT);
}

bool LoadingPanel::buildSkin(std::string_view name) {
    rt::Ref<rt::Sprite> skin;
    // A build can fail by an exception, which is logged, or by a null result. Both give false and
    // leave the members alone, which lets the caller try the fallback.
    try {
        skin = orvane::OrvaneFactory::assetUtil().getSpriteBy(std::string(name));
    } catch (const std::exception& error) {
        rt::log("LoadingPanel: skin", name, "cannot be built:", error.what());
    }
    if (!skin)
        return false;
    skin_ = std::move(skin);
    skinName_ = name;
    return true;
}

void LoadingPanel::dropSkin() {
    if (!skin_)
        return;
    rt::Ref<rt::Sprite> old = std::move(skin_);
    skinName_.clear();
    // The old skin has to leave its parent before it is disposed, or the display list would go on
    // holding a disposed object.
    if (old->parent())
        old->parent()->removeChild(*old);
    old->dispose();
}

void LoadingPanel::placeSkin() {
    if (!skin_)
        return;
    // The half sizes are asked for at each call, and onFrame calls this, so a change of the screen
    // size is followed on the next frame.
    skin_->setX(Platform::WIDTH_HALF());
    skin_->setY(Platform::HEIGHT_HALF());
}

void LoadingPanel::onFrame() {
    placeSkin();
}

void LoadingPanel::onTipTick() {
    nextTip();
    showTip();
}

void LoadingPanel::nextTip() {
    // When the configuration is gone, the previous tip stays.
    if (rt::Ref<ConfigModel> config = configModel.lock())
        tip_ = config->randomTip();
}

void LoadingPanel::showTip() {
    if (!skin_)
        return;
    if (rt::TextField* text = asText(part(TIP)))
        text->setText(tip_);
}

rt::Ref<rt::DisplayObject> LoadingPanel::part(std::string_view name) const {
    if (!skin_)
        return nullptr;
    // A skin with its own table of names is asked first; a name it does not know is still looked
    // up among the direct children.
    if (auto* named = dynamic_cast<orvane::INamedChildren*>(skin_.get()))
        if (rt::Ref<rt::DisplayObject> child = named->namedChild(name))
            return child;
    return rt::Ref<rt::DisplayObject>(skin_->getChildByName(std::string(name)));
}

orvane::Handler LoadingPanel::frameHandler() {
    // The handler is built afresh for adding and for removing, so the removal depends on both
    // being made from the same object and method.
    return orvane::handler(this, &LoadingPanel::onFrame);
}

void LoadingPanel::dispose() {
    // Hiding comes first, while timer and skin still exist, and unhooks the frame handler that
    // points at this panel.
    if (shown_)
        hide();
    if (tipTimer_) {
        tipTimer_->dispose();
        tipTimer_ = nullptr;
    }
    dropSkin();
    SpriteView::dispose();
}

} // namespace game
