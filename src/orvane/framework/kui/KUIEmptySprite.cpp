/*
 * Takes its name and position from the descriptor when created, and answers with the descriptor's
 * size as long as its own measures 0.
 */
#include "orvane/framework/kui/KUIEmptySprite.h"

namespace orvane {

KUIEmptySprite::KUIEmptySprite(rt::Ref<KUIChildVO> descriptor) : descriptor_(std::move(descriptor)) {}

void KUIEmptySprite::created() {
    rt::Sprite::created();
    setX(descriptor_->x);
    setY(descriptor_->y);
    setName(descriptor_->name);
}

double KUIEmptySprite::width() const {
    double own = rt::Sprite::width();
    return own == 0 && descriptor_ ? descriptor_->width : own;
}

void KUIEmptySprite::setWidth(double width) {
    // The descriptor keeps whole pixels: after setWidth(80.6) a container that still measures 0
    // reports 80. Once disposed of, it has no descriptor to write to.
    if (descriptor_)
        descriptor_->width = rt::toInt(width);
    rt::Sprite::setWidth(width);
}

double KUIEmptySprite::height() const {
    double own = rt::Sprite::height();
    return own == 0 && descriptor_ ? descriptor_->height : own;
}

void KUIEmptySprite::setHeight(double height) {
    if (descriptor_)
        descriptor_->height = rt::toInt(height);
    rt::Sprite::setHeight(height);
}

void KUIEmptySprite::dispose() {
    descriptor_ = nullptr;
    rt::Sprite::dispose();
}

} // namespace orvane
