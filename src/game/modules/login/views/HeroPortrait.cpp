/*
 * Shows an animated hero inside a layout part, using a clip borrowed from BmpPlayer. Calling fill
 * clears earlier portraits and adds a new one, whose created() requests the clip; onLoaded then
 * attaches it, and dispose gives it back.
 */
#include "game/modules/login/views/HeroPortrait.h"

#include "game/common/constants/BmpMCLabels.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

HeroPortrait::HeroPortrait(std::string url) : url_(std::move(url)) {}

void HeroPortrait::fill(rt::DisplayObject* holder, int cunitId) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder);
    if (!box)
        return;
    // Runs from the last child down, because dispose() takes the portrait out of the box and
    // shifts the children after it.
    for (int i = box->numChildren() - 1; i >= 0; --i)
        if (auto* old = dynamic_cast<HeroPortrait*>(&box->getChildAt(i)))
            old->dispose();
    rt::Ref<CUnitVo> unit = orvane::MVCCharge::Instance().fetchSingleton<CUnitDBModel>()->getCUnitVo(cunitId);
    if (unit && !unit->resource.empty())
        box->addChild(rt::make<HeroPortrait>(unit->resource));
}

void HeroPortrait::created() {
    Sprite::created();
    setMouseChildren(false);
    setMouseEnabled(false);
    orvane::BmpPlayer::Instance().createMCByUrl(
        url_, orvane::BmpPlayer::ClipCallback::of(this, &HeroPortrait::onLoaded),
        orvane::BmpPlayer::FailCallback::of(this, &HeroPortrait::onFailed));
}

void HeroPortrait::onLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    // The clip can arrive after the portrait was disposed; it goes straight back, since no later
    // dispose would return it.
    if (disposed()) {
        clip->returnToPlayer();
        return;
    }
    mc_ = clip;
    mc_->setScaleX(SCALE);
    mc_->setScaleY(SCALE);
    mc_->gotoAndPlay(rt::Value(BmpMCLabels::IDLE_1));
    addChild(mc_);
}

void HeroPortrait::dispose() {
    if (mc_) {
        // Clearing the reference after the return keeps a second dispose from giving the same clip
        // back twice.
        mc_->returnToPlayer();
        mc_ = nullptr;
    }
    if (rt::DisplayObjectContainer* holder = parent())
        holder->removeChild(*this);
    Sprite::dispose();
}

} // namespace game
