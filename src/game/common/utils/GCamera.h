#pragma once
// Keeps a moving target in view by shifting a container horizontally once a frame. Inside a free
// band of the screen the target may move while the container only eases it toward the band's
// centre (the lock point) and then rests; outside the band the container follows fast. The
// container's x stays within the container area. The city uses one over its map field, every
// kind of battle one over its field, each with its own band and speed. A container that scrolls
// its layers rather than itself (IScrollContainer) is scrolled through that interface.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace game {

class GCamera : public rt::Object {
public:
    /// Following the target.
    static constexpr int MOTION = 1;
    /// Resting, until the target leaves the free area.
    static constexpr int WATCH = 2;
    /// Within this many pixels of the lock point the camera rests.
    static constexpr double REST_DISTANCE = 10;
    static constexpr double DEFAULT_FOLLOW_SPEED = 1;
    static constexpr double DEFAULT_LOCK_SPEED = 0.05;

    /// The free area is in the coordinates of the container's parent; the container area bounds
    /// the container's x (its left and right edges). Nothing moves until start().
    GCamera(const rt::Ref<rt::DisplayObject>& container, int viewWidth, int viewHeight,
            const rt::Rectangle& freeArea, const rt::Rectangle& containerArea);

    // A camera that only moves across, as the city's and every battle's do:
    /// a free band of the width centred on x, through the whole height;
    static rt::Rectangle band(double centreX, double width);
    /// the container's x kept from left to left + span, its y never bounded;
    static rt::Rectangle across(double left, double span);
    /// and the camera with those areas, the screen's width wide and too tall to move vertically.
    static rt::Ref<GCamera> acrossScreen(const rt::Ref<rt::DisplayObject>& container,
                                         const rt::Rectangle& freeArea, const rt::Rectangle& containerArea);

    /// The share of the target's overshoot beyond the free band taken up in one frame.
    double followSpeed = DEFAULT_FOLLOW_SPEED;
    /// The share of the offset from the lock point taken up in one frame inside the band.
    double lockSpeed = DEFAULT_LOCK_SPEED;

    rt::DisplayObject* target() const { return target_.get(); }
    /// Follows the object (its x in the container's space); the state becomes MOTION.
    void setTarget(const rt::Ref<rt::DisplayObject>& target);

    /// The container area; the state becomes MOTION.
    void resetContainerArea(const rt::Rectangle& area);
    /// The free area; the lock point moves to its centre.
    void resetFreeArea(const rt::Rectangle& area);
    /// The free area itself: edges changed here count at once, the lock point only moves at
    /// resetFreeArea().
    rt::Rectangle& freeArea() { return freeArea_; }
    rt::Rectangle& containerArea() { return containerArea_; }
    const rt::Point& lockPoint() const { return lockToPoint_; }
    int followStatus() const { return followStatusX_; }
    int viewWidth() const { return viewWidth_; }
    int viewHeight() const { return viewHeight_; }

    /// Steps once every frame from now, given a target and a container.
    void start();
    void stop();
    /// One frame's step.
    void step();
    void dispose() override;

private:
    void onFrame();
    void follow(double targetX);
    void watch(double targetX);
    /// The container's scroll: its x, or the scroll of an IScrollContainer.
    static double containerX(const rt::DisplayObject& container);
    static void setContainerX(rt::DisplayObject& container, double x);

    rt::Weak<rt::DisplayObject> container_;
    rt::Weak<rt::DisplayObject> target_;
    rt::Rectangle freeArea_;
    rt::Rectangle containerArea_;
    rt::Point lockToPoint_;
    bool hasAreas_ = false;
    int followStatusX_ = MOTION;
    int viewWidth_;
    int viewHeight_;
};

} // namespace game
