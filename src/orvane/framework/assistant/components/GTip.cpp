/*
 * Runs a roll-over tip on two timeouts and one frame callback. setDelayShow() leads, at once or
 * after the first timeout, to show(), which makes the tip visible, starts follow() on the frame
 * clock and sets the auto-hide timeout. When that one runs out, TIP_AUTO_HIDED is sent while the
 * tip stays visible. dispose() has to take the handlers off both clocks, since these are shared
 * managers that outlive the tip.
 */
#include "orvane/framework/assistant/components/GTip.h"

#include <cmath>

#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "runtime/display/Sprite.h"

namespace orvane {

GTip::GTip(std::string skinName, bool inside) : skinName_(std::move(skinName)), inside_(inside) {}

void GTip::created() {
    BaseComponent::created();
    // Here rather than in the constructor, so that subclasses' preparation of the skin runs.
    setSkin(AssetUtil::Instance().getSpriteBy(skinName_));
}

void GTip::setContent(rt::Value content) {
    content_ = std::move(content);
    updateUI();
}

void GTip::_initSkin() {
    BaseComponent::_initSkin();
    // The tip sits close to the pointer, so it must not take mouse events meant for what lies
    // beneath.
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void GTip::setDelayShow(int milliseconds) {
    asked_ = true;
    if (milliseconds > 0)
        GTimerManager::Instance().addTimeout(showHandler(), milliseconds);
    else
        show();
}

void GTip::show() {
    // A direct show may come while a delay is still pending; without this the tip would be shown a
    // second time.
    GTimerManager::Instance().removeTimeout(showHandler());
    setVisible(true);
    EnterFrame::Instance().add(followHandler());
    _setAutoHide();
}

void GTip::_setAutoHide() {
    if (int time = _autoHideTime(); time > 0)
        GTimerManager::Instance().addTimeout(autoHideHandler(), time);
}

void GTip::updateUI() {
    _requestLayout();
}

void GTip::_layout() {
    if (inside_)
        _insideToStage();
}

void GTip::_doAutoHide() {
    GTimerManager::Instance().removeTimeout(autoHideHandler());
    sendComponentEvent(CompEvent::TIP_AUTO_HIDED, rt::Value(rt::Ref<rt::Object>(this)));
}

void GTip::follow() {
    rt::DisplayObjectContainer* holder = parent();
    // With no parent there is no pointer position to read, so following ends here until show()
    // starts it again.
    if (!_isInsideOfStage() || !holder) {
        _layout();
        EnterFrame::Instance().remove(followHandler());
        return;
    }
    setX(chase(x(), std::trunc(holder->mouseX()), SNAP_X));
    setY(chase(y(), std::trunc(holder->mouseY()), SNAP_Y));
}

// Moves one coordinate a fifth of the way to the pointer: from 100 towards 150 it gives 110, then
// 118. Within the snap distance it lands exactly, so 148.5 becomes 150 and the approach ends.
double GTip::chase(double position, double pointer, double snap) {
    if (std::abs(position - pointer) > snap)
        return position - (position - pointer) / SLOW;
    return pointer;
}

Handler GTip::showHandler() {
    return handler(this, &GTip::show);
}

Handler GTip::autoHideHandler() {
    return handler(this, &GTip::_doAutoHide);
}

Handler GTip::followHandler() {
    return handler(this, &GTip::follow);
}

void GTip::dispose() {
    if (disposed())
        return;
    if (asked_)
        stopClocks();
    BaseComponent::dispose();
}

void GTip::stopClocks() {
    GTimerManager::Instance().removeTimeout(autoHideHandler());
    GTimerManager::Instance().removeTimeout(showHandler());
    EnterFrame::Instance().remove(followHandler());
}

} // namespace orvane
