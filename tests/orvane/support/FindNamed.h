#pragma once
// Finding a named object of a layout on screen, as a test reads a message box or a window.

#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane::test {

/// Which of the objects of a name a search may find.
enum class Seen { any, visibleOnly };

/// The first object of the name, depth first from `from` itself; with `Seen::visibleOnly` a hidden
/// one is passed over, though what it holds is searched.
inline const rt::DisplayObject* findNamed(const rt::DisplayObject& from, const std::string& name,
                                          Seen seen = Seen::any) {
    if (from.name() == name && (seen == Seen::any || from.visible()))
        return &from;
    if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&from))
        for (int i = 0; i < container->numChildren(); ++i)
            if (const rt::DisplayObject* found = findNamed(container->getChildAt(i), name, seen))
                return found;
    return nullptr;
}

inline rt::DisplayObject* findNamed(rt::DisplayObject& from, const std::string& name, Seen seen = Seen::any) {
    return const_cast<rt::DisplayObject*>(findNamed(static_cast<const rt::DisplayObject&>(from), name, seen));
}

} // namespace orvane::test
