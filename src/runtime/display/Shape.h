#pragma once
// A display object that shows only its vector drawing; it takes no pointer events itself (the
// nearest interactive ancestor does).

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void renderContent(RenderContext& context) const override;
    std::optional<Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    Graphics graphics_;
};

} // namespace rt
