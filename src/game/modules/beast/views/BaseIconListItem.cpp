#include "game/modules/beast/views/BaseIconListItem.h"

#include "game/common/components/TextTip.h"
#include "orvane/framework/assistant/components/GTip.h"

namespace game {

void BaseIconListItem::declare(rt::Describer<BaseIconListItem>& d) {
    d.variable("ldIcon", &BaseIconListItem::ldIcon);
    d.variable("mcBg", &BaseIconListItem::mcBg);
}

void BaseIconListItem::_initSkin() {
    ListItem::_initSkin();
    setTipClass(orvane::GTip::kind<TextTip>());
    registerTip();
}

void BaseIconListItem::clearIcon() {
    if (ldIcon)
        ldIcon->removeChildren();
    if (icon_) {
        icon_->dispose();
        icon_ = nullptr;
    }
}

void BaseIconListItem::showIcon(const rt::Ref<BmpMCIcon>& icon) {
    clearIcon();
    icon_ = icon;
    // The item disposes it; leaving the holder when the list is redrawn must not.
    icon_->autoDispose = false;
    if (ldIcon)
        ldIcon->addChild(icon_);
}

void BaseIconListItem::showFrame(int frame) {
    if (mcBg)
        mcBg->gotoAndStop(frame);
}

void BaseIconListItem::setTipText(const std::string& text) {
    setTipData(text.empty() ? rt::Value(nullptr) : rt::Value(text));
}

void BaseIconListItem::dispose() {
    clearIcon();
    setTipData(nullptr);
    ListItem::dispose();
}

} // namespace game
