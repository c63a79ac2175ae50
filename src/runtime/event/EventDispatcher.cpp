#include "runtime/event/EventDispatcher.h"

#include <algorithm>

namespace rt {

struct EventDispatcher::Entry {
    Listener listener;
    bool capture;
    int priority;
    std::uint64_t order;
    bool removed = false;
};

struct EventDispatcher::Table {
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> byType;
    std::uint64_t nextOrder = 0;
};

EventDispatcher::EventDispatcher() : table_(std::make_unique<Table>()) {}
EventDispatcher::~EventDispatcher() = default;

bool EventDispatcher::addEventListener(const std::string& type, const Listener& listener, bool useCapture,
                                       int priority, bool useWeakReference) {
    if (!listener)
        return false;
    auto& list = table_->byType[type];
    // A listener whose object is gone calls nothing, and goes: a new object at the freed one's
    // address would otherwise be refused as its second registration.
    std::erase_if(list, [](const auto& e) {
        if (e->listener.alive())
            return false;
        e->removed = true;
        return true;
    });
    for (const auto& e : list)
        if (!e->removed && e->capture == useCapture && e->listener == listener)
            return false;
    auto entry = std::make_shared<Entry>(
        Entry{useWeakReference ? listener : listener.strong(), useCapture, priority, table_->nextOrder++});
    // Higher priority first; equal priorities keep the order of registration.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    list.insert(at, std::move(entry));
    listenersChanged(type);
    return true;
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener,
                                          bool useCapture) {
    auto found = table_->byType.find(type);
    if (found == table_->byType.end())
        return;
    auto& list = found->second;
    bool erased = false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->capture == useCapture && (*it)->listener == listener) {
            (*it)->removed = true; // a delivery under way skips it from now on
            list.erase(it);
            erased = true;
            break;
        }
    }
    if (list.empty())
        table_->byType.erase(found);
    if (erased)
        listenersChanged(type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = table_->byType.find(type);
    if (found == table_->byType.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const auto& e) { return !e->removed && e->listener.alive(); });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* on = this; on; on = on->propagationParent())
        if (on->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<std::string> types;
    for (auto& [type, list] : table_->byType) {
        types.push_back(type);
        for (auto& e : list)
            e->removed = true;
    }
    table_->byType.clear();
    for (const auto& type : types)
        listenersChanged(type);
}

void EventDispatcher::deliver(Event& event, EventPhase phase) {
    auto found = table_->byType.find(event.type());
    if (found == table_->byType.end())
        return;
    bool capture = phase == EventPhase::Capturing;
    // Listeners added during the delivery wait for the next event; removed ones are skipped.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : found->second)
        if (e->capture == capture || phase == EventPhase::AtTarget)
            snapshot.push_back(e);
    Ref<EventDispatcher> keep(this);
    event.current_ = Weak<EventDispatcher>(this);
    event.phase_ = phase;
    for (const auto& e : snapshot) {
        if (event.stoppedNow_)
            break;
        if (e->removed || (phase == EventPhase::AtTarget && e->capture))
            continue;
        e->listener(event);
    }
}

bool EventDispatcher::dispatchEvent(Ref<Event> event) {
    if (event->target_ || event->phase_ != EventPhase::None)
        event = event->clone();
    Ref<EventDispatcher> self(this);
    event->target_ = Weak<EventDispatcher>(this);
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

bool EventDispatcher::dispatch(const std::string& type, bool bubbles) {
    if (!willTrigger(type))
        return true;
    return dispatchEvent(make<Event>(type, bubbles));
}

void EventDispatcher::dispose() {
    removeAllEventListeners();
    Object::dispose();
}

} // namespace rt
