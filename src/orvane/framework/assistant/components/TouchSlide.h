#pragma once
// The touch slide of a paged list: it watches the stage for a press over the list's viewport,
// reports each pointer move along the list's axis as a content increment, and reports the
// release. Once a slide has lasted long enough the items stop taking the pointer, so that the
// release of a slide does not click an item; every way a slide ends gives it back to them.

#include <functional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Stage.h"

namespace rt {
class MouseEvent;
} // namespace rt

namespace orvane {

class TouchSlide : public rt::Object {
public:
    /// A slide older than this stops the items taking the pointer.
    static constexpr double ITEM_CLICK_MILLISECONDS = 100;

    /// What the slide works over, asked at each press and move.
    struct Surface {
        /// The list's skin; a slide needs it on the stage.
        rt::DisplayObjectContainer* skin = nullptr;
        /// The clipped viewport, and its rectangle in its own coordinates.
        rt::DisplayObject* viewport = nullptr;
        rt::Rectangle viewportRect;
        /// The container of the item skins.
        rt::DisplayObjectContainer* items = nullptr;
        bool horizontal = false;
        double slideRatio = 1;
        /// True: only presses inside the skin start a slide.
        bool beginWithChildren = false;
    };
    using SurfaceSource = std::function<Surface()>;
    /// Whether a press on that object must not start a slide.
    using Excluded = std::function<bool(const rt::DisplayObject& target)>;

    struct Handlers {
        /// A slide began; the owner stops its running tween.
        std::function<void()> began;
        /// The pointer moved by that content increment (already scaled by the slide ratio).
        std::function<void(int increment)> moved;
        /// The pointer was released after a slide.
        std::function<void()> ended;
        /// The skin left the stage, so the owner turns the slide off.
        std::function<void()> left;
    };

    TouchSlide(SurfaceSource surface, Excluded excluded, Handlers handlers);

    bool on() const { return stage_ != nullptr; }
    /// Listens on the skin's stage; turns off first.
    void turnOn();
    /// Stops listening and ends a slide in progress without its end notice.
    void turnOff();
    bool sliding() const { return sliding_; }
    /// Ends a slide in progress without its end notice: the items take the pointer again.
    void cancel();

    void dispose() override;

private:
    void onStageDown(rt::MouseEvent& event);
    void onStageMove(rt::MouseEvent& event);
    void onStageUp(rt::MouseEvent& event);
    void onSkinLeft(rt::Event& event);
    bool startsSlide(const Surface& surface, rt::DisplayObject* target, const rt::MouseEvent& event) const;
    /// The pointer along the axis, in the viewport's coordinates.
    static int axisCoordinate(const Surface& surface, const rt::MouseEvent& event);
    void stopMoves();
    void giveItemsThePointer();

    SurfaceSource surface_;
    Excluded excluded_;
    Handlers handlers_;
    rt::Weak<rt::Stage> stage_;
    rt::Weak<rt::DisplayObjectContainer> skin_;
    /// The items whose pointer the slide took, to be given back.
    rt::Weak<rt::DisplayObjectContainer> quietItems_;
    bool sliding_ = false;
    bool movesHeard_ = false;
    int lastTouch_ = 0;
    double beginTime_ = 0;
};

} // namespace orvane
