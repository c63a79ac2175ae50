/*
 * Hands the drawing, the bounds and the exact hit test to the owned Graphics; with shapeFlag false
 * the base class answers the hit test instead.
 */
#include "runtime/display/Shape.h"

namespace rt {

Shape::Shape() : graphics_(*this) {}
Shape::~Shape() = default;

void Shape::renderContent(RenderContext& context) const {
    graphics_.render(context);
}

std::optional<Rectangle> Shape::contentBounds(bool withStrokes) const {
    return graphics_.bounds(withStrokes);
}

bool Shape::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag)
        return DisplayObject::hitTestContent(local, false);
    return graphics_.hitTestShape(local);
}

} // namespace rt
