#pragma once
// Where a click landed: a window or a screen asks whether a pointer event's target is one of its
// controls or lies inside it, at any depth, however the control is built.

namespace rt {
class DisplayObject;
class MouseEvent;
} // namespace rt

namespace game::ClickTarget {

/// Whether the event's target is the object or one of its children; false without an object.
bool within(const rt::MouseEvent& event, const rt::DisplayObject* object);

} // namespace game::ClickTarget
