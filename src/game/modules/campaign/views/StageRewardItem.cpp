/*
 * Draws one reward slot from an ObjectVO and owns the icon it makes for it. Each update removes
 * the old icon before making a new one, and the same clean-up runs when the skin is released or
 * the item disposed.
 */
#include "game/modules/campaign/views/StageRewardItem.h"

#include "game/modules/config/models/vo/ObjectVO.h"

namespace game {

namespace {

/// The background of an item without a quality of its own.
constexpr int PLAIN_BACKGROUND = 1;

} // namespace

void StageRewardItem::declare(rt::Describer<StageRewardItem>& d) {
    d.variable("ldIcon", &StageRewardItem::ldIcon);
    d.variable("mcBg", &StageRewardItem::mcBg);
}

void StageRewardItem::_updateUI() {
    clearIcon();
    rt::Ref<ObjectVO> item = m_objData.as<ObjectVO>();
    // An empty slot hides its whole skin, and a filled one must show it again, since the item can
    // be updated more than once.
    if (skin())
        skin()->setVisible(static_cast<bool>(item));
    if (!item)
        return;
    const rt::Value& raw = item->data();
    icon_ = rt::make<GoodsItemIcon>(std::to_string(raw["id"].toInt()));
    // The item disposes it, not the holder.
    icon_->autoDispose = false;
    if (ldIcon)
        ldIcon->addChild(icon_);
    const rt::Value& quality = raw["quality"];
    // The quality is the frame number: 3 shows frame 3, while a missing, zero or negative one
    // shows the plain frame.
    if (mcBg)
        mcBg->gotoAndStop(quality.isNumber() && quality.toInt() > 0 ? quality.toInt() : PLAIN_BACKGROUND);
}

void StageRewardItem::clearIcon() {
    if (ldIcon)
        ldIcon->removeChildren();
    if (icon_) {
        icon_->dispose();
        icon_ = nullptr;
    }
}

void StageRewardItem::_releaseSkin() {
    clearIcon();
    ListItem::_releaseSkin();
}

void StageRewardItem::dispose() {
    clearIcon();
    ListItem::dispose();
}

} // namespace game
