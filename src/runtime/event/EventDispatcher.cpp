/*
 * Keeps listeners in one list per event type and carries events along a path of ancestors.
 * dispatchEvent fixes the path, then calls deliver on each object of it: down from the farthest
 * ancestor, at the target, and back up if the event bubbles. The event itself carries the stop and
 * prevent marks between those calls. Listeners may add, remove or dispose while an event is under
 * way, so deliver works on a snapshot of shared entries and reads their removed flag just before
 * each call.
 */
#include "runtime/event/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace rt {

// Shared between the type's list and the snapshots of deliveries under way, so that a flag set
// here reaches a delivery even after the list has dropped the entry.
struct EventDispatcher::Entry {
    Listener listener;
    bool capture;
    int priority;
    std::uint64_t order;
    bool removed = false;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

std::vector<EventDispatcher::TypeList>::iterator EventDispatcher::listOfType(std::string_view type) {
    return std::find_if(byType_.begin(), byType_.end(),
                        [&](const TypeList& list) { return list.type == type; });
}

std::vector<EventDispatcher::TypeList>::const_iterator
EventDispatcher::listOfType(std::string_view type) const {
    return std::find_if(byType_.begin(), byType_.end(),
                        [&](const TypeList& list) { return list.type == type; });
}

bool EventDispatcher::addEventListener(std::string_view type, const Listener& listener, bool useCapture,
                                       int priority, bool useWeakReference) {
    if (!listener)
        return false;
    auto found = listOfType(type);
    if (found == byType_.end())
        found = byType_.insert(byType_.end(), TypeList{std::string(type), {}});
    auto& list = found->entries;
    // A listener whose object is gone calls nothing, and goes: a new object at the freed one's
    // address would otherwise be refused as its second registration.
    std::erase_if(list, [](const auto& e) {
        if (e->listener.alive())
            return false;
        e->removed = true;
        return true;
    });
    // Priority is not compared: adding the same listener again with another priority answers false
    // and leaves it at the old one.
    for (const auto& e : list)
        if (!e->removed && e->capture == useCapture && e->listener == listener)
            return false;
    auto entry = std::make_shared<Entry>(
        Entry{useWeakReference ? listener : listener.strong(), useCapture, priority, nextOrder_++});
    // Higher priority first; equal priorities keep the order of registration.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes in before the first 0, and a new 0 goes to
    // the end.
    list.insert(at, std::move(entry));
    // Comes after the last use of the list, because an override that adds or removes listeners may
    // move it.
    listenersChanged(type);
    return true;
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    auto found = listOfType(type);
    if (found == byType_.end())
        return;
    auto& list = found->entries;
    bool erased = false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->capture == useCapture && (*it)->listener == listener) {
            (*it)->removed = true; // a delivery under way skips it from now on
            // The erasure invalidates the iterator, so the loop must end here; one match is
            // enough, since addEventListener refuses duplicates.
            list.erase(it);
            erased = true;
            break;
        }
    }
    if (list.empty())
        byType_.erase(found);
    if (erased)
        listenersChanged(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto found = listOfType(type);
    if (found == byType_.end())
        return false;
    // A listener whose object is gone stays in the list until the next registration of its type,
    // so being listed is not enough.
    return std::any_of(found->entries.begin(), found->entries.end(),
                       [](const auto& e) { return !e->removed && e->listener.alive(); });
}

// Looks at neither phase nor bubbling, so it can answer true for an ancestor's listener that a
// non-bubbling event will not reach.
bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* on = this; on; on = on->propagationParent())
        if (on->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    // The lists are taken out first, so that listenersChanged already finds them gone, and a
    // listener it adds goes into the new list and stays.
    std::vector<TypeList> lists = std::exchange(byType_, {});
    for (TypeList& list : lists)
        for (auto& e : list.entries)
            e->removed = true;
    for (const TypeList& list : lists)
        listenersChanged(list.type);
}

void EventDispatcher::deliver(Event& event, EventPhase phase) {
    auto found = listOfType(event.type());
    if (found == byType_.end())
        return;
    bool capture = phase == EventPhase::Capturing;
    // Listeners added during the delivery wait for the next event; removed ones are skipped.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : found->entries)
        if (e->capture == capture || phase == EventPhase::AtTarget)
            snapshot.push_back(e);
    // A listener may let go of the last other reference to this object; this one holds it until
    // the loop is done.
    Ref<EventDispatcher> keep(this);
    event.current_ = Weak<EventDispatcher>(this);
    event.phase_ = phase;
    for (const auto& e : snapshot) {
        if (event.stoppedNow_)
            break;
        // The flag is read at the moment of the call, so a listener removed by an earlier one in
        // the same snapshot does not run. Capture listeners do not run on the target itself.
        if (e->removed || (phase == EventPhase::AtTarget && e->capture))
            continue;
        e->listener(event);
    }
}

bool EventDispatcher::dispatchEvent(Ref<Event> event) {
    // The target stays set after a delivery, which is how a second sending is noticed. The marks
    // then go to the clone, and the caller's event keeps its old ones.
    if (event->target_ || event->phase_ != EventPhase::None)
        event = event->clone();
    Ref<EventDispatcher> self(this);
    event->target_ = Weak<EventDispatcher>(this);
    // Nearest ancestor first, and held for the whole delivery, so a listener that moves or drops
    // objects does not change the route. For C in B in A the path is B, A: capture runs A, B, then
    // C as the target, then bubbling B, A.
    std::vector<Ref<EventDispatcher>> path;
    for (EventDispatcher* ancestor = propagationParent(); ancestor; ancestor = ancestor->propagationParent())
        path.emplace_back(ancestor);

    for (auto it = path.rbegin(); it != path.rend() && !event->stopped_; ++it)
        (*it)->deliver(*event, EventPhase::Capturing);
    if (!event->stopped_)
        deliver(*event, EventPhase::AtTarget);
    if (event->bubbles_)
        for (auto it = path.begin(); it != path.end() && !event->stopped_; ++it)
            (*it)->deliver(*event, EventPhase::Bubbling);

    event->phase_ = EventPhase::None;
    event->current_ = nullptr;
    return !event->prevented_;
}

bool EventDispatcher::dispatch(std::string_view type, bool bubbles) {
    // With nobody to prevent anything the answer is true; the event made below is not cancelable,
    // so it is true there as well.
    if (!willTrigger(type))
        return true;
    return dispatchEvent(make<Event>(std::string(type), bubbles));
}

void EventDispatcher::dispose() {
    removeAllEventListeners();
    Object::dispose();
}

} // namespace rt
