#pragma once
// A roll-over tip that is placed once when it shows, by its content's location method or at the
// pointer, and then stays where it is (the toolkit's tip follows the pointer; this one does not).

#include "orvane/framework/assistant/components/GTip.h"
#include "runtime/display/Point.h"

namespace game {

class ComplexTip : public orvane::GTip {
    RT_CLASS(ComplexTip, orvane::GTip, "game.common.components")

public:
    explicit ComplexTip(std::string skinName = {}, bool inside = true);

    /// Shows the tip after that many milliseconds, or at once for 0 or less.
    void setDelayShow(int milliseconds) override;
    /// The point turned from the object's space into the tip's parent's, when both are on the
    /// stage; otherwise unchanged.
    rt::Point convertCoordinate(const rt::DisplayObject& from, const rt::Point& point) const;

    void dispose() override;

private:
    void showTip();
    void place();
};

} // namespace game
