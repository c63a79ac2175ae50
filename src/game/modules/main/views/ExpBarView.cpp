/*
 * Keeps a value and a maximum and turns their ratio into the width of the display object's scroll
 * rectangle. The setters clamp their input, keep the value within the maximum and end in layout,
 * which does the drawing. The maximum starts at 1, so a caller that uses setPercent alone works
 * with fractions of 1.
 */
#include "game/modules/main/views/ExpBarView.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Value.h"

namespace game {

ExpBarView::ExpBarView(const rt::Ref<rt::DisplayObject>& ui, int offset, int maxScrollWidth, int height)
    : skin_(ui), maxScrollWidth_(maxScrollWidth), offset_(offset) {
    // Width 0 hides the filling, offset included, until the first layout. The height set here
    // stays, because layout changes the width only.
    if (skin_)
        skin_->setScrollRect(rt::Rectangle{0, 0, 0, static_cast<double>(height)});
}

void ExpBarView::setValue(double value) {
    value = std::max(value, 0.0);
    // An unset value differs from 0, so a first setValue(0) still gets through and draws the
    // offset.
    if (value_ && *value_ == value)
        return;
    value_ = value;
    maxValue_ = std::max(maxValue_, value);
    layout();
}

void ExpBarView::setMaxValue(double maxValue) {
    maxValue = std::max(maxValue, 0.0);
    if (maxValue == maxValue_)
        return;
    if (value_ && *value_ > maxValue)
        value_ = maxValue;
    maxValue_ = maxValue;
    layout();
}

int ExpBarView::percent() const {
    return rt::toInt(std::floor(value() * WHOLE / maxValue_ + 0.5));
}

void ExpBarView::setPercent(int percent) {
    double value = 0;
    if (percent >= WHOLE)
        value = maxValue_;
    else if (percent > 0)
        value = maxValue_ * percent / WHOLE;
    // setValue returns early on an equal value, hence the layout call below that redraws in either
    // case.
    if (!value_ || *value_ != value)
        setValue(value);
    layout();
}

void ExpBarView::layout() {
    if (!skin_)
        return;
    rt::Rectangle rect = skin_->scrollRect().value_or(rt::Rectangle{});
    // With the avatar bar's width of 133 and offset of 13, a quarter gives 0.25 * 133 + 13 = 46.25
    // pixels, and a full bar 146.
    rect.width = std::min(1.0, value() / maxValue_) * maxScrollWidth_ + offset_;
    skin_->setScrollRect(rect);
}

void ExpBarView::dispose() {
    skin_ = nullptr;
    Object::dispose();
}

} // namespace game
