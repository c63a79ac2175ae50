/*
 * Ties one reference on a shared bitmap to the time the picture spends on the stage. Placement is
 * copied from the descriptor once, in created(); the bitmap is taken on the added event and goes
 * back through giveBitmapBack(), which both removal and dispose() use.
 */
#include "orvane/framework/kui/KUIImage.h"

#include "orvane/framework/kui/KUIManager.h"
#include "runtime/display/BitmapData.h"

namespace orvane {

KUIImage::KUIImage(rt::Ref<KUIImageChildVO> descriptor) : descriptor_(std::move(descriptor)) {}

void KUIImage::created() {
    rt::Bitmap::created();
    const KUIImageChildVO& vo = *descriptor_;
    setSmoothing(vo.smoothing);
    setName(vo.name);
    setScaleX(vo.scaleX);
    setScaleY(vo.scaleY);
    setRotation(vo.rotation);
    setX(vo.x);
    setY(vo.y);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIImage::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUIImage::onRemovedFromStage));
}

void KUIImage::onAddedToStage(rt::Event&) {
    // A bitmap already shown is kept, so a repeated event takes no second reference.
    if (bitmapData() || !descriptor_)
        return;
    setBitmapData(KUIManager::Instance().getBitmapData(descriptor_->itemId, this));
    setSmoothing(descriptor_->smoothing);
}

void KUIImage::onRemovedFromStage(rt::Event&) {
    giveBitmapBack();
}

void KUIImage::giveBitmapBack() {
    // The local reference keeps the bitmap at hand once the field is emptied; emptying it first
    // means a second call finds nothing to return.
    rt::Ref<rt::BitmapData> shown = bitmapDataRef();
    if (!shown)
        return;
    setBitmapData(nullptr);
    // A manager that is gone freed its bitmaps as it went; asking for one would make a new one.
    if (KUIManager::exists())
        KUIManager::Instance().recycleBitmapData(shown, this);
}

void KUIImage::dispose() {
    if (disposed())
        return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUIImage::onAddedToStage));
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUIImage::onRemovedFromStage));
    giveBitmapBack();
    descriptor_ = nullptr;
    rt::Bitmap::dispose();
}

} // namespace orvane
