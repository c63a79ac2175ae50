/*
 * Keeps the content's visibility in step with the selected flag, and lets go of the content
 * together with the skin.
 */
#include "orvane/framework/assistant/components/TabCard.h"

namespace orvane {

TabCard::TabCard() {
    setAutoDispose(false);
}

void TabCard::setSelected(bool selected) {
    GButton::setSelected(selected);
    if (content_)
        content_->setVisible(selected);
}

void TabCard::setInitValue(rt::Ref<rt::DisplayObject> content, rt::Value data, bool selected,
                           bool autoDispose) {
    content_ = std::move(content);
    setData(std::move(data));
    // Comes after content_ is stored, so that the new content is shown or hidden at once.
    setSelected(selected);
    setAutoDispose(autoDispose);
}

void TabCard::_releaseSkin() {
    content_ = nullptr;
    GButton::_releaseSkin();
}

} // namespace orvane
