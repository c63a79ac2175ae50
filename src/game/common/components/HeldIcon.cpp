#include "game/common/components/HeldIcon.h"

namespace game {

void HeldIcon::show(const rt::Ref<rt::DisplayObjectContainer>& holder, rt::Ref<BmpMCIcon> icon) {
    clear();
    if (!holder || !icon)
        return;
    icon_ = std::move(icon);
    // Leaving the holder, when a list or layout is redrawn, must not dispose it.
    icon_->autoDispose = false;
    holder->addChild(icon_);
}

void HeldIcon::clear() {
    if (!icon_)
        return;
    if (rt::DisplayObjectContainer* holder = icon_->parent())
        holder->removeChild(*icon_);
    icon_->dispose();
    icon_ = nullptr;
}

} // namespace game
