#pragma once
// A picture element of a layout: it shows the shared bitmap that its descriptor names, held only
// while it is on the stage, at the bitmap's own size times its scale.

#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/display/Bitmap.h"

namespace orvane {

class KUIImage : public rt::Bitmap, public IKUIDisplayObject {
public:
    explicit KUIImage(rt::Ref<KUIImageChildVO> descriptor);

    const rt::Ref<KUIImageChildVO>& descriptor() const { return descriptor_; }
    void dispose() override;

protected:
    void created() override;

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void giveBitmapBack();

    rt::Ref<KUIImageChildVO> descriptor_;
};

} // namespace orvane
