/*
 * Hands the sprite's own drawing, bounds and exact hit tests to its Graphics, and passes drags on
 * to the stage, which holds the drag state; off a stage, startDrag and stopDrag do nothing.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

namespace rt {

Sprite::Sprite() : graphics_(*this) {}
Sprite::~Sprite() = default;

MouseCursor Sprite::cursor() const {
    return buttonMode_ ? MouseCursor::Hand : MouseCursor::Auto;
}

void Sprite::setHitArea(Ref<DisplayObject> area) {
    hitArea_ = std::move(area);
}

void Sprite::startDrag(bool lockCenter, const std::optional<Rectangle>& bounds) {
    if (Stage* s = stage())
        s->startDragging(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage())
        s->stopDragging(*this);
}

void Sprite::renderContent(RenderContext& context) const {
    graphics_.render(context);
}

std::optional<Rectangle> Sprite::contentBounds(bool withStrokes) const {
    return graphics_.bounds(withStrokes);
}

bool Sprite::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag)
        return DisplayObject::hitTestContent(local, false);
    return graphics_.hitTestShape(local);
}

void Sprite::dispose() {
    // stopDrag finds the drag through stage(), so it runs before the base class's dispose.
    stopDrag();
    hitArea_ = nullptr;
    DisplayObjectContainer::dispose();
}

} // namespace rt
