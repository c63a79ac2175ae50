#pragma once
// The one bar of experience, HP or MP that several screens share: it clips a display object of a
// layout (the bar's filling) horizontally, in proportion to its value over its maximum. A fixed
// offset of pixels stays visible at every value, for the rounded start of the filling.

#include <optional>

#include "runtime/display/DisplayObject.h"

namespace game {

class ExpBarView : public rt::Object {
public:
    static constexpr int WHOLE = 100;

    ExpBarView(const rt::Ref<rt::DisplayObject>& ui, int offset, int maxScrollWidth, int height);

    /// Below 0 counts as 0; a value above the maximum raises the maximum.
    double value() const { return value_.value_or(0); }
    void setValue(double value);
    /// Below 0 counts as 0; a maximum below the value lowers the value.
    double maxValue() const { return maxValue_; }
    void setMaxValue(double maxValue);
    /// The value in hundredths of the maximum, halves rounded up.
    int percent() const;
    void setPercent(int percent);

    const rt::Ref<rt::DisplayObject>& skin() const { return skin_; }

    /// Forgets the display object; values may still be set, and draw nothing.
    void dispose() override;

private:
    void layout();

    rt::Ref<rt::DisplayObject> skin_;
    std::optional<double> value_;
    double maxValue_ = 1;
    int maxScrollWidth_;
    int offset_;
};

} // namespace game
