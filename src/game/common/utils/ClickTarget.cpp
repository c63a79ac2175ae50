/*
 * Climbs the parent chain from the event's target and compares by identity; a target that is no
 * display object ends the loop at once and gives false.
 */
#include "game/common/utils/ClickTarget.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/input/MouseEvent.h"

namespace game::ClickTarget {

bool within(const rt::MouseEvent& event, const rt::DisplayObject* object) {
    if (!object)
        return false;
    for (auto* at = dynamic_cast<const rt::DisplayObject*>(event.target()); at; at = at->parent())
        if (at == object)
            return true;
    return false;
}

} // namespace game::ClickTarget
