#include "tools/drive/StageSearch.h"

#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace drive {

bool shownOnStage(const rt::DisplayObject& object) {
    if (!object.stage())
        return false;
    for (const rt::DisplayObject* at = &object; at; at = at->parent())
        if (!at->visible())
            return false;
    return true;
}

std::string pathOf(const rt::DisplayObject& object) {
    std::vector<const std::string*> names;
    for (const rt::DisplayObject* at = &object; at; at = at->parent())
        if (!at->name().empty())
            names.push_back(&at->name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path += (path.empty() ? "" : ".") + **name;
    return path;
}

bool pathEndsWith(const std::string& path, const std::string& tail) {
    if (path == tail)
        return true;
    return path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '.';
}

namespace {

/// Whether an object of that name may have a path that ends in the tail: its path ends in its
/// name, so one of the two ends in the other. Most objects fail this, and their paths, which cost
/// a string each, are never built.
bool mayEndWith(const std::string& name, const std::string& tail) {
    return !name.empty() && (name.ends_with(tail) || tail.ends_with(name));
}

} // namespace

std::vector<rt::DisplayObject*> findAllShown(rt::Stage& stage, const std::string& tail) {
    std::vector<rt::DisplayObject*> found;
    auto visit = [&](auto& self, rt::DisplayObject& object) -> void {
        if (!object.visible())
            return;
        if (mayEndWith(object.name(), tail) && pathEndsWith(pathOf(object), tail))
            found.push_back(&object); // later ones stand above
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                self(self, *child);
    };
    visit(visit, stage);
    std::erase_if(found, [](const rt::DisplayObject* object) { return !shownOnStage(*object); });
    return found;
}

rt::DisplayObject* findShown(rt::Stage& stage, const std::string& tail) {
    std::vector<rt::DisplayObject*> found = findAllShown(stage, tail);
    return found.empty() ? nullptr : found.back();
}

} // namespace drive
