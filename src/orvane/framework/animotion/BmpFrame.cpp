/*
 * Copies a frame record with its picture shared or copied, and empties the record on disposal,
 * where the picture itself is freed on request.
 */
#include "orvane/framework/animotion/BmpFrame.h"

namespace orvane {

BmpFrame::BmpFrame(int index, rt::Ref<rt::BitmapData> bitmapData, std::optional<std::string> frameLabel,
                   std::optional<std::string> soundTag)
    : soundTag(std::move(soundTag)), index_(index), bitmap_(std::move(bitmapData)),
      label_(std::move(frameLabel)) {}

rt::Ref<BmpFrame> BmpFrame::clone() const {
    auto copy = rt::make<BmpFrame>(index_, bitmap_, label_);
    copy->x = x;
    copy->y = y;
    return copy;
}

rt::Ref<BmpFrame> BmpFrame::duplicate() const {
    auto copy = rt::make<BmpFrame>(index_, bitmap_ ? bitmap_->clone() : nullptr, label_);
    copy->x = x;
    copy->y = y;
    return copy;
}

void BmpFrame::dispose(bool freeBitmap) {
    // Other records may hold the same picture, so of all its holders just one should be disposed
    // with true.
    if (freeBitmap && bitmap_)
        bitmap_->dispose();
    bitmap_ = nullptr;
    index_ = 0;
    label_ = std::string();
    rt::Object::dispose();
}

} // namespace orvane
