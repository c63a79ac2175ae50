#pragma once
// How a display object is found by name on a running stage: by its name, or by a dotted tail of
// the names from the stage down to it, among the objects that the player can see. The driver and
// the real-window check both find what they press this way.

#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Stage;
} // namespace rt

namespace drive {

/// Whether the object stands on the stage with itself and every ancestor visible.
bool shownOnStage(const rt::DisplayObject& object);
/// The names from the stage down to the object, joined by dots; unnamed levels are left out.
std::string pathOf(const rt::DisplayObject& object);
/// Whether the path is the tail, or ends in "." and the tail.
bool pathEndsWith(const std::string& path, const std::string& tail);
/// Every shown object whose path ends in the tail, the lowest first.
std::vector<rt::DisplayObject*> findAllShown(rt::Stage& stage, const std::string& tail);
/// The topmost shown object whose path ends in the tail, or null.
rt::DisplayObject* findShown(rt::Stage& stage, const std::string& tail);

} // namespace drive
