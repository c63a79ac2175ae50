/*
 * Shows the tip at once or through a timeout, both ending in showTip(), which lays it out, places
 * it and starts the auto-hide.
 */
#include "game/common/components/ComplexTip.h"

#include "game/common/components/ComplexTipVO.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"

namespace game {

ComplexTip::ComplexTip(std::string skinName, bool inside) : GTip(std::move(skinName), inside) {}

void ComplexTip::setDelayShow(int milliseconds) {
    if (milliseconds > 0)
        orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &ComplexTip::showTip),
                                                     milliseconds);
    else
        showTip();
}

void ComplexTip::showTip() {
    if (!skin())
        return;
    setVisible(true);
    // Laid out before place(), so that a location method measuring the tip sees its new size.
    _layout();
    place();
    _setAutoHide();
}

void ComplexTip::place() {
    if (rt::Ref<ComplexTipVO> vo = content().as<ComplexTipVO>(); vo && vo->hasLocationMethod()) {
        rt::Point at = vo->locate(*this);
        moveTo(at.x, at.y);
        return;
    }
    // The pointer is read in the parent's space, the same space that moveTo() positions the tip
    // in.
    if (rt::DisplayObjectContainer* holder = parent())
        moveTo(holder->mouseX(), holder->mouseY());
}

rt::Point ComplexTip::convertCoordinate(const rt::DisplayObject& from, const rt::Point& point) const {
    rt::DisplayObjectContainer* holder = parent();
    if (!from.stage() || !stage() || !holder)
        return point;
    return holder->globalToLocal(from.localToGlobal(point));
}

void ComplexTip::dispose() {
    // A timeout still pending would otherwise call showTip() on a disposed tip.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &ComplexTip::showTip));
    GTip::dispose();
}

} // namespace game
