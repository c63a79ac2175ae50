/*
 * Turns stage mouse events into slide notices for an owner. turnOn() puts press and release
 * listeners on the stage; an accepted press adds the move listener, and a release, cancel() or
 * turnOff() takes it off again. The geometry is fetched from surface_ at each press and move, so
 * it may change between them. Stage, skin and silenced items are held weakly, and each is checked
 * before use because it may be gone by then.
 */
#include "orvane/framework/assistant/components/TouchSlide.h"

#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace orvane {

TouchSlide::TouchSlide(SurfaceSource surface, Excluded excluded, Handlers handlers)
    : surface_(std::move(surface)), excluded_(std::move(excluded)), handlers_(std::move(handlers)) {}

void TouchSlide::turnOn() {
    turnOff();
    // Must precede the call to surface_, which dispose() empties; calling an empty std::function
    // throws.
    if (disposed())
        return;
    Surface surface = surface_();
    if (!surface.skin || !surface.skin->stage())
        return;
    stage_ = surface.skin->stage();
    skin_ = surface.skin;
    stage_->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &TouchSlide::onStageDown));
    stage_->addEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &TouchSlide::onStageUp));
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &TouchSlide::onSkinLeft));
}

void TouchSlide::turnOff() {
    // Runs while stage_ is still set, because stopMoves() needs it to take the move listener off.
    cancel();
    if (rt::Stage* stage = stage_.get()) {
        stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(this, &TouchSlide::onStageDown));
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::listener(this, &TouchSlide::onStageUp));
    }
    if (rt::DisplayObjectContainer* skin = skin_.get())
        skin->removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &TouchSlide::onSkinLeft));
    stage_ = nullptr;
    skin_ = nullptr;
}

void TouchSlide::cancel() {
    sliding_ = false;
    stopMoves();
    giveItemsThePointer();
}

void TouchSlide::stopMoves() {
    if (!movesHeard_)
        return;
    movesHeard_ = false;
    if (rt::Stage* stage = stage_.get())
        stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &TouchSlide::onStageMove));
}

void TouchSlide::giveItemsThePointer() {
    // Works on the container remembered when it was silenced, not on the current surface, which
    // may by now name another one. Items that this slide did not silence are left alone.
    if (rt::DisplayObjectContainer* items = quietItems_.get())
        items->setMouseChildren(true);
    quietItems_ = nullptr;
}

bool TouchSlide::startsSlide(const Surface& surface, rt::DisplayObject* target,
                             const rt::MouseEvent& event) const {
    // The null checks come first, since the tests below dereference the skin and the viewport.
    if (!target || !surface.skin || !surface.viewport)
        return false;
    // A press on selectable text is left to the field, where dragging marks text.
    if (auto* field = dynamic_cast<rt::TextField*>(target); field && field->selectable())
        return false;
    if (excluded_ && excluded_(*target))
        return false;
    if (surface.beginWithChildren && !surface.skin->contains(target))
        return false;
    rt::Point local = surface.viewport->globalToLocal({event.stageX(), event.stageY()});
    if (!surface.viewportRect.containsPoint(local))
        return false;
    if (!surface.beginWithChildren && Util::checkDepth(surface.skin, target) == target)
        return false;
    return true;
}

int TouchSlide::axisCoordinate(const Surface& surface, const rt::MouseEvent& event) {
    rt::Point local = surface.viewport->globalToLocal({event.stageX(), event.stageY()});
    return rt::toInt(surface.horizontal ? local.x : local.y);
}

void TouchSlide::onStageDown(rt::MouseEvent& event) {
    Surface surface = surface_();
    if (!startsSlide(surface, dynamic_cast<rt::DisplayObject*>(event.target()), event))
        return;
    // A slide may still be open here if its release never reached the stage. It is dropped without
    // its end notice before the new one begins.
    cancel();
    if (handlers_.began)
        handlers_.began();
    lastTouch_ = axisCoordinate(surface, event);
    beginTime_ = rt::Host::current().millis();
    if (rt::Stage* stage = stage_.get()) {
        stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, rt::listener(this, &TouchSlide::onStageMove));
        movesHeard_ = true;
    }
    sliding_ = true;
}

void TouchSlide::onStageMove(rt::MouseEvent& event) {
    Surface surface = surface_();
    if (!surface.skin || !surface.skin->stage() || !surface.viewport) {
        if (handlers_.left)
            handlers_.left();
        turnOff();
        return;
    }
    // Measured from the press: pressed at 1000 ms, a move at 1100 leaves the items alone and one
    // at 1101 silences them. Items that already refuse the pointer are not recorded, so the slide
    // will not switch them on afterwards.
    if (surface.items && surface.items->mouseChildren() &&
        rt::Host::current().millis() - beginTime_ > ITEM_CLICK_MILLISECONDS) {
        surface.items->setMouseChildren(false);
        quietItems_ = surface.items;
    }
    int current = axisCoordinate(surface, event);
    // Positive when the coordinate falls: from 200 to 185 with a ratio of 2 gives (200 - 185) * 2
    // = 30.
    int increment = rt::toInt((lastTouch_ - current) * surface.slideRatio);
    // Each increment therefore covers just the way since the previous move, not since the press.
    lastTouch_ = current;
    if (handlers_.moved)
        handlers_.moved(increment);
}

void TouchSlide::onStageUp(rt::MouseEvent& event) {
    (void)event;
    // The release listener stays on between slides, so releases that end no slide arrive here too.
    if (!sliding_)
        return;
    // Done before the notice, so the handler sees sliding() false and items that take the pointer.
    cancel();
    if (handlers_.ended)
        handlers_.ended();
}

void TouchSlide::onSkinLeft(rt::Event& event) {
    if (event.target() != skin_.get())
        return;
    if (handlers_.left)
        handlers_.left();
    turnOff();
}

void TouchSlide::dispose() {
    if (disposed())
        return;
    turnOff();
    handlers_ = {};
    surface_ = nullptr;
    excluded_ = nullptr;
    rt::Object::dispose();
}

} // namespace orvane
