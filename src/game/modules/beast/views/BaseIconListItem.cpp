/*
 * Gives list items shared helpers for drawing an icon, a frame and a tip, with icon_ holding the
 * one icon that is replaced or cleared.
 */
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
    icon_.clear();
}

void BaseIconListItem::showIcon(const rt::Ref<BmpMCIcon>& icon) {
    icon_.show(ldIcon, icon);
}

void BaseIconListItem::showFrame(int frame) {
    if (mcBg)
        mcBg->gotoAndStop(frame);
}

void BaseIconListItem::setTipText(const std::string& text) {
    // An empty text becomes a null datum, not an empty string.
    setTipData(text.empty() ? rt::Value(nullptr) : rt::Value(text));
}

void BaseIconListItem::dispose() {
    // Icon and tip data go first, while the base's part of the item is still intact.
    clearIcon();
    setTipData(nullptr);
    ListItem::dispose();
}

} // namespace game
