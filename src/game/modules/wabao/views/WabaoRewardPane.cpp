/*
 * Runs the reveal as a chain of tweens: show() fills pending_, revealNext() takes one find from
 * it, and the end of each tween calls revealNext() again until nothing is left and showAll() takes
 * over. The stage_ field tells a click whether the pane may close yet. Whatever ends or restarts
 * the chain kills the tween first, since its completion would otherwise carry on with the next
 * find.
 */
#include "game/modules/wabao/views/WabaoRewardPane.h"

#include "game/common/components/BlingTipEffect.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/modules/wabao/views/WabaoRewardPaneBig.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace game {

void WabaoRewardPane::declare(rt::Describer<WabaoRewardPane>& d) {
    d.variable("mcItem", &WabaoRewardPane::mcItem);
    d.variable("mcBgAnimation", &WabaoRewardPane::mcBgAnimation);
    d.variable("mcRewardPane", &WabaoRewardPane::mcRewardPane);
}

void WabaoRewardPane::_initSkin() {
    BaseComponent::_initSkin();
    drawBackdrop();
    // The resting place is read here, before any scaling, and setRevealScale() works from it each
    // time, so repeated reveals do not make the item drift.
    if (mcItem && mcItem->skin()) {
        itemX_ = mcItem->skin()->x();
        itemY_ = mcItem->skin()->y();
    }
}

void WabaoRewardPane::drawBackdrop() {
    // The window's modal cover, beneath the pane's content, over the whole screen around its
    // centre, which is the window's.
    backdrop_ = IOSWindow::makeModalCover(BACKDROP);
    skin()->addChildAt(backdrop_, 0);
}

void WabaoRewardPane::show(const rt::Value& items) {
    // A reveal still running would call revealNext() at its end and take a find out of the new
    // list.
    rt::Tween::killTweensOf(this);
    pending_.clear();
    if (items.isArray())
        pending_ = items.asArray()->dense;
    // Filled before revealNext() starts to empty pending_, so the closing list has every find.
    all_ = rt::Value::array(pending_);
    if (mcRewardPane)
        mcRewardPane->setVisible(false);
    if (mcItem)
        mcItem->setVisible(true);
    setVisible(true);
    stage_ = Stage::REVEALING;
    revealNext();
}

void WabaoRewardPane::revealNext() {
    // Also the way out for a dig without finds, which goes straight to an empty list.
    if (pending_.empty()) {
        showAll();
        return;
    }
    if (mcBgAnimation)
        mcBgAnimation->show();
    // Finds A, B, C are revealed as C, B, A. The last one leaves pending_ before its tween starts,
    // so an empty pending_ does not mean that the reveal is over; stage_ tells that.
    rt::Value item = pending_.back();
    pending_.pop_back();
    if (mcItem)
        mcItem->setData(item);
    rt::Tween::to(this, REVEAL_SECONDS,
                  {rt::TweenProperty::of(&WabaoRewardPane::revealScale, &WabaoRewardPane::setRevealScale,
                                         REVEAL_FROM_SCALE, 1)},
                  {.onComplete = rt::Callback<void()>::of(this, &WabaoRewardPane::revealNext)});
}

void WabaoRewardPane::showAll() {
    if (mcItem)
        mcItem->setVisible(false);
    stage_ = Stage::SHOWING_ALL;
    if (mcRewardPane)
        mcRewardPane->show(all_);
}

// Scaling works from the top left corner, so the position is moved to hold the centre still. At
// scale 5 with a side of 76, x is itemX_ + 38 - 190, or itemX_ - 152; the item is then 380 wide
// and its centre stays at itemX_ + 38.
void WabaoRewardPane::setRevealScale(double scale) {
    revealScale_ = scale;
    if (!mcItem || !mcItem->skin())
        return;
    rt::DisplayObject& item = *mcItem->skin();
    const double half = ITEM_SIDE / 2.0;
    item.setScaleX(scale);
    item.setScaleY(scale);
    item.setX(itemX_ + half - half * scale);
    item.setY(itemY_ + half - half * scale);
}

void WabaoRewardPane::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    // Only the dimmer closes, and only once the list of all finds shows: a touch during any
    // item's reveal, the last one's too, waits.
    if (event.type() != rt::MouseEvent::CLICK || stage_ != Stage::SHOWING_ALL || !backdrop_ ||
        dynamic_cast<rt::DisplayObject*>(event.target()) != backdrop_.get())
        return;
    close();
}

void WabaoRewardPane::close() {
    rt::Tween::killTweensOf(this);
    pending_.clear();
    all_ = rt::Value::array();
    stage_ = Stage::HIDDEN;
    // A tween killed halfway leaves the item enlarged and shifted; scale 1 puts it back at its
    // resting place.
    setRevealScale(1);
    if (mcBgAnimation)
        mcBgAnimation->setVisible(false);
    if (mcRewardPane)
        mcRewardPane->hide();
    setVisible(false);
}

void WabaoRewardPane::_releaseSkin() {
    rt::Tween::killTweensOf(this);
    stage_ = Stage::HIDDEN;
    pending_.clear();
    backdrop_ = nullptr;
    BaseComponent::_releaseSkin();
}

void WabaoRewardPane::dispose() {
    rt::Tween::killTweensOf(this);
    BaseComponent::dispose();
}

} // namespace game
