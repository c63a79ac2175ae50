/*
 * Arranges the parts of a scroll bar along one axis, with the arrows at the ends and the track
 * filling the gap. The parts are caught by name while the base class builds the children. Arriving
 * on the stage or calling a size setter then queues one layout for the next frame, which settles
 * the direction, places the parts, resets the scale and sends UI_LAYOUT.
 */
#include "orvane/framework/kui/KUIScrollBar.h"

#include <algorithm>

#include "orvane/framework/Error.h"

namespace orvane {
namespace {

constexpr const char* UP_ARROW = "bnUp";
constexpr const char* DOWN_ARROW = "bnDown";
constexpr const char* TRACK = "bnTrack";
constexpr const char* SLIDER = "bnSlider";
/// The track never collapses below this, however short the bar.
constexpr double MIN_TRACK_LENGTH = 1;

} // namespace

// The base takes its own reference before the move, so descriptor_ and vo_ are the same record.
KUIScrollBar::KUIScrollBar(rt::Ref<KUIScrollBarChildVO> descriptor)
    : KUISprite(descriptor), vo_(std::move(descriptor)) {}

void KUIScrollBar::_addBuiltChild(const rt::Ref<rt::DisplayObject>& child) {
    KUISprite::_addBuiltChild(child);
    const std::string& name = child->name();
    if (name == UP_ARROW)
        up_ = child;
    else if (name == DOWN_ARROW)
        down_ = child;
    else if (name == TRACK)
        track_ = child;
    else if (name == SLIDER)
        slider_ = child;
}

void KUIScrollBar::_applyPlacement() {
    setX(vo_->x);
    setY(vo_->y);
    setRotation(vo_->rotation);
    setScaleX(1);
    setScaleY(1);
}

void KUIScrollBar::_onAddedToStage(rt::Event&) {
    requestLayout();
}

void KUIScrollBar::setWidth(double width) {
    KUISprite::setWidth(width);
    vo_->width = rt::toInt(width);
    requestLayout();
}

void KUIScrollBar::setHeight(double height) {
    KUISprite::setHeight(height);
    vo_->height = rt::toInt(height);
    requestLayout();
}

void KUIScrollBar::requestLayout() {
    _callLater(handler(this, &KUIScrollBar::layout));
}

void KUIScrollBar::layout(const Arguments&) {
    // Must run before the scale is reset, since it measures the bar with its current stretch; it
    // is settled even off the stage.
    decideDirection();
    if (!stage())
        return;
    if (!track_)
        throw Error("the scroll bar " + name() + " has no " + TRACK);
    if (vo_->direction == KUIScrollBarChildVO::VERTICAL)
        layOutVertically();
    else
        layOutHorizontally();
    setScaleX(1);
    setScaleY(1);
    dispatchEvent(rt::make<rt::Event>(UI_LAYOUT));
}

// A tie counts as horizontal: 100 by 100 gives HORIZONTAL, 20 by 200 gives VERTICAL.
void KUIScrollBar::decideDirection() {
    if (vo_->direction != KUIScrollBarChildVO::UNDECIDED)
        return;
    vo_->direction = getBaseValue(BaseValue::Height) > getBaseValue(BaseValue::Width)
                         ? KUIScrollBarChildVO::VERTICAL
                         : KUIScrollBarChildVO::HORIZONTAL;
}

// With height 200 and both arrows 16 high, start is 16 and end 184, so the track is 168 long.
void KUIScrollBar::layOutVertically() {
    const int length = vo_->height;
    int start = 0;
    int end = length;
    if (up_) {
        // Aligns the drawn edge, not the origin: an arrow at y 5 whose top is at 3 moves to y 2,
        // which puts its top at 0.
        up_->setY(up_->y() - up_->getBounds(this).y);
        start = rt::toInt(up_->height());
    }
    if (down_) {
        down_->setY(down_->y() + length - down_->getBounds(this).bottom());
        end = length - rt::toInt(down_->height());
    }
    track_->setHeight(std::max(MIN_TRACK_LENGTH, static_cast<double>(end - start)));
    // Placed after resizing, which can shift the drawn top when the origin lies elsewhere.
    track_->setY(track_->y() + start - track_->getBounds(this).y);
}

void KUIScrollBar::layOutHorizontally() {
    const int length = vo_->width;
    int start = 0;
    int end = length;
    if (up_) {
        up_->setX(up_->x() - up_->getBounds(this).x);
        start = rt::toInt(up_->width());
    }
    if (down_) {
        down_->setX(down_->x() + length - down_->getBounds(this).right());
        end = length - rt::toInt(down_->width());
    }
    // For width 20 and arrows 16 wide, 4 - 16 is -12, so the minimum of 1 applies.
    track_->setWidth(std::max(MIN_TRACK_LENGTH, static_cast<double>(end - start)));
    track_->setX(track_->x() + start - track_->getBounds(this).x);
}

void KUIScrollBar::dispose() {
    if (disposed())
        return;
    up_ = down_ = track_ = slider_ = nullptr;
    KUISprite::dispose();
    vo_ = nullptr;
}

} // namespace orvane
