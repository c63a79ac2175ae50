/*
 * Turns the target's x into a horizontal scroll with two states: follow() moves the container
 * until the target is close to the lock point, then watch() moves nothing until the target leaves
 * the free band. The container and the target are held weakly, so each step looks them up again
 * and does nothing once either is gone.
 */
#include "game/common/utils/GCamera.h"

#include "game/common/platform/Platform.h"

#include <cmath>

#include "game/common/utils/IScrollContainer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

namespace {

/// Edges far enough out that nothing on screen reaches them.
constexpr double BAND_TOP = -1000;
constexpr double BAND_HEIGHT = 99999;
constexpr double UNBOUNDED_TOP = 999999;
constexpr int VIEW_HEIGHT_SCREENS = 100;

} // namespace

// The centre given here becomes the lock point: band(400, 200) runs from 300 to 500 and its middle
// is 400.
rt::Rectangle GCamera::band(double centreX, double width) {
    return rt::Rectangle{centreX - width / 2, BAND_TOP, width, BAND_HEIGHT};
}

rt::Rectangle GCamera::across(double left, double span) {
    return rt::Rectangle{left, UNBOUNDED_TOP, span, -UNBOUNDED_TOP};
}

rt::Ref<GCamera> GCamera::acrossScreen(const rt::Ref<rt::DisplayObject>& container,
                                       const rt::Rectangle& freeArea, const rt::Rectangle& containerArea) {
    return rt::make<GCamera>(container, Platform::WIDTH(), Platform::HEIGHT() * VIEW_HEIGHT_SCREENS, freeArea,
                             containerArea);
}

GCamera::GCamera(const rt::Ref<rt::DisplayObject>& container, int viewWidth, int viewHeight,
                 const rt::Rectangle& freeArea, const rt::Rectangle& containerArea)
    : container_(container), viewWidth_(viewWidth), viewHeight_(viewHeight) {
    resetContainerArea(containerArea);
    resetFreeArea(freeArea);
    hasAreas_ = true;
}

void GCamera::setTarget(const rt::Ref<rt::DisplayObject>& target) {
    target_ = target;
    followStatusX_ = MOTION;
}

void GCamera::resetContainerArea(const rt::Rectangle& area) {
    containerArea_ = area;
    followStatusX_ = MOTION;
}

// The state is left alone, so a resting camera moves again only once watch() finds the target
// outside the new band.
void GCamera::resetFreeArea(const rt::Rectangle& area) {
    freeArea_ = area;
    lockToPoint_ = {area.x + area.width / 2, area.y + area.height / 2};
}

void GCamera::start() {
    // Without both objects nothing is registered, so setTarget() has to come before start(); a
    // later change of target needs no new start.
    if (!target_.get() || !container_.get())
        return;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &GCamera::onFrame));
}

void GCamera::stop() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &GCamera::onFrame));
}

void GCamera::onFrame() {
    step();
}

void GCamera::step() {
    rt::DisplayObject* target = target_.get();
    if (!hasAreas_ || !target || !container_.get())
        return;
    if (followStatusX_ == MOTION)
        follow(target->x());
    else
        watch(target->x());
}

void GCamera::follow(double targetX) {
    rt::DisplayObject& container = *container_.get();
    // With the container at -300, the target at 800 and the lock point at 400, the target shows at
    // 500 and the offset is 100. In a band 300 wide that is inside the half of 150, so the default
    // lock speed moves 5, to -305.
    double offset = containerX(container) + targetX - lockToPoint_.x;
    double distance = std::fabs(offset);
    double half = std::fabs(freeArea_.width / 2);
    double move;
    if (distance <= half) {
        if (distance < REST_DISTANCE) {
            followStatusX_ = WATCH;
            return;
        }
        move = offset * lockSpeed;
    } else {
        // Only the part beyond the band counts: an offset of 300 with a half width of 150 moves
        // 150 at follow speed 1, which leaves the target on the band's edge.
        move = (distance - half) * (offset > 0 ? 1 : -1) * followSpeed;
    }
    double x = containerX(container) - move;
    // Held at an edge, the camera stays in MOTION unless the target is near the lock point, so it
    // follows again by itself when the target turns back.
    if (x > containerArea_.right())
        x = containerArea_.right();
    else if (x < containerArea_.left())
        x = containerArea_.left();
    setContainerX(container, x);
}

void GCamera::watch(double targetX) {
    double onScreen = containerX(*container_.get()) + targetX;
    // A target exactly on an edge still counts as inside. The container itself first moves in the
    // next step.
    if (onScreen < freeArea_.left() || onScreen > freeArea_.right())
        followStatusX_ = MOTION;
}

double GCamera::containerX(const rt::DisplayObject& container) {
    if (const auto* scroll = dynamic_cast<const IScrollContainer*>(&container))
        return scroll->scrollX();
    return container.x();
}

void GCamera::setContainerX(rt::DisplayObject& container, double x) {
    if (auto* scroll = dynamic_cast<IScrollContainer*>(&container))
        scroll->setScrollX(x);
    else
        container.setX(x);
}

void GCamera::dispose() {
    stop();
    target_ = nullptr;
    container_ = nullptr;
    hasAreas_ = false;
    rt::Object::dispose();
}

} // namespace game
