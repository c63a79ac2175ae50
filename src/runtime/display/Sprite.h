#pragma once
// A container with a vector drawing of its own beneath its children. It can act as a button
// (the hand pointer over it), take its hits from another object's shape (hitArea), and follow
// the pointer while dragged.

#include <optional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    MouseCursor cursor() const override;

    /// When set, pointer hits on this sprite are decided by that object's drawn shape alone (it
    /// need not be visible); the sprite's own drawing and children then do not count for it.
    DisplayObject* hitArea() const { return hitArea_.get(); }
    void setHitArea(Ref<DisplayObject> area);

    /// Follows the pointer on the stage until stopDrag(): with lockCenter its origin sits on the
    /// pointer, otherwise it keeps the offset at which it was taken; its position stays inside
    /// bounds (in the parent's space) when given. One object is dragged at a time.
    void startDrag(bool lockCenter = false, const std::optional<Rectangle>& bounds = std::nullopt);
    void stopDrag();

    void renderContent(RenderContext& context) const override;
    std::optional<Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;
    void dispose() override;

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    Ref<DisplayObject> hitArea_;
};

} // namespace rt
