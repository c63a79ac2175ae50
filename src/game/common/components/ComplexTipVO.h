#pragma once
// What a ComplexTip shows, with where to place it: the location method answers the point in the
// tip's parent, and may take the tip to measure it.

#include <functional>
#include <variant>

#include "runtime/core/Describe.h"
#include "runtime/core/Value.h"
#include "runtime/display/Point.h"

namespace game {

class ComplexTip;

class ComplexTipVO : public rt::Object {
    RT_CLASS(ComplexTipVO, rt::Object, "game.common.components")

public:
    using Place = std::function<rt::Point()>;
    using PlaceTip = std::function<rt::Point(ComplexTip&)>;

    ComplexTipVO() = default;
    ComplexTipVO(rt::Value content, std::variant<std::monostate, Place, PlaceTip> locationMethod);

    /// None places the tip at the pointer.
    std::variant<std::monostate, Place, PlaceTip> locationMethod;
    rt::Value content;

    bool hasLocationMethod() const { return !std::holds_alternative<std::monostate>(locationMethod); }
    /// The point that the method answers, handing it the tip when it takes one.
    rt::Point locate(ComplexTip& tip) const;
};

} // namespace game
