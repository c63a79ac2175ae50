/*
 * Holds a tip's content and calls whichever kind of location method was given.
 */
#include "game/common/components/ComplexTipVO.h"

namespace game {

ComplexTipVO::ComplexTipVO(rt::Value content, std::variant<std::monostate, Place, PlaceTip> locationMethod)
    : locationMethod(std::move(locationMethod)), content(std::move(content)) {}

rt::Point ComplexTipVO::locate(ComplexTip& tip) const {
    if (const auto* place = std::get_if<Place>(&locationMethod))
        return (*place)();
    if (const auto* placeTip = std::get_if<PlaceTip>(&locationMethod))
        return (*placeTip)(tip);
    // Without a method the answer is 0, 0; ComplexTip::place() asks hasLocationMethod() first and
    // uses the pointer instead.
    return {};
}

} // namespace game
