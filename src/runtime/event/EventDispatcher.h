#pragma once
// Listeners by event type, called by priority and then in the order of registration. A listener
// that is registered again (same callback, same type, same phase) is not added twice. Listeners
// are held weakly unless asked otherwise. A display object overrides propagationParent() so that
// its events pass through its ancestors in capture and bubble phases.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/event/Event.h"

namespace rt {

using Listener = Callback<void(Event&)>;

/// A listener from a method that takes the event, or a subclass of it, or nothing.
template <class T, class M>
Listener listener(T* object, M T::*method) {
    return Listener::of(object, method);
}

class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Answers false when the same listener was registered for that type and phase already.
    bool addEventListener(std::string_view type, const Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = true);
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;
    /// Whether a listener of the type stands on this object or on any object of its path.
    bool willTrigger(std::string_view type) const;
    void removeAllEventListeners();

    /// Delivers the event; answers false when a listener prevented its default.
    /// An event that was sent before is sent as a clone.
    bool dispatchEvent(Ref<Event> event);
    /// Delivers a new plain event of the type only when somebody listens.
    bool dispatch(std::string_view type, bool bubbles = false);

    void dispose() override;

protected:
    /// The nearest ancestor that an event passes in capture and bubble phases; the path goes on
    /// through that one's own.
    virtual EventDispatcher* propagationParent() const { return nullptr; }
    /// Told after a listener of the type was added or removed, so that a subclass can keep a
    /// registry of who listens (the display list's per-frame broadcast does).
    virtual void listenersChanged(std::string_view type) { (void)type; }

private:
    struct Entry;
    /// The listeners of one type, in the order they are called.
    struct TypeList {
        std::string type;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    void deliver(Event& event, EventPhase phase);
    /// An object listens for few types, so they are searched in a row.
    std::vector<TypeList>::iterator listOfType(std::string_view type);
    std::vector<TypeList>::const_iterator listOfType(std::string_view type) const;
    std::vector<TypeList> byType_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace rt
