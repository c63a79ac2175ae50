#pragma once
// An empty container of a layout that code fills (loaded pictures, masks, scaled symbols). While
// it is empty it reports the size of its descriptor.

#include "orvane/framework/kui/IKUIDisplayObject.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/display/Sprite.h"

namespace orvane {

class KUIEmptySprite : public rt::Sprite, public IKUIDisplayObject {
public:
    /// Reads name, x, y, width and height: a descriptor of any kind will do.
    explicit KUIEmptySprite(rt::Ref<KUIChildVO> descriptor);

    const rt::Ref<KUIChildVO>& descriptor() const { return descriptor_; }

    /// The own width, or the descriptor's while the own width is 0.
    double width() const override;
    /// Kept in the descriptor; scales whatever the container holds.
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;

    void dispose() override;

protected:
    void created() override;

private:
    rt::Ref<KUIChildVO> descriptor_;
};

} // namespace orvane
