#pragma once
// Roll-over tips, and the tips layer that they stand on. A watched object (a display object, or a
// component that re-sends its skin's pointer events) is registered with a tip source; rolling
// over it opens a new tip of the source's kind with the source's data at the pointer, and rolling
// out, the watched object leaving its parent or the tip's own time-out close it again. Other
// floating things may stand on the tips layer too, through add() and remove().
//
// Watched objects and sources are held weakly; an open tip is held until it closes.

#include <concepts>

#include "orvane/framework/assistant/ui/ITipTarget.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class TipManager {
public:
    TipManager() = delete;

    /// Keeps the tips layer and makes it and everything on it ignore the mouse.
    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container);
    /// A negative index or one past the end puts the object on top, any other inserts it there.
    static void add(const rt::Ref<rt::DisplayObject>& child, int index = -1);
    /// Takes the object off when it stands on the tips layer.
    static void remove(rt::DisplayObject& child);

    static bool hasRegister(const rt::EventDispatcher& watched);
    /// Stops watching the object and closes its open tip.
    static void unregister(rt::EventDispatcher& watched);
    /// Watches the object for roll-overs with the source; an object registered already is
    /// unregistered first. A null source only unregisters.
    template <class Source>
    requires std::derived_from<Source, ITipTarget> && std::derived_from<Source, rt::Object>
    static void registerTip(rt::EventDispatcher& watched, Source* source) {
        if (!source)
            unregister(watched);
        else
            registerSource(watched, source, source);
    }
    static void registerTip(rt::EventDispatcher& watched, std::nullptr_t) { unregister(watched); }
    /// The open tip takes the source's new data; without data (or without a tip) it closes.
    static void reloadTipContent(rt::EventDispatcher& watched);
    /// Closes every tip, empties the tips layer and forgets every registration.
    static void clearAll();

    /// The open tip of a watched object, or none.
    static ITip* openTip(const rt::EventDispatcher& watched);
    /// The tips layer, or none before INIT.
    static rt::DisplayObjectContainer* container();

private:
    static void registerSource(rt::EventDispatcher& watched, ITipTarget* source, rt::Object* sourceObject);
};

} // namespace orvane
