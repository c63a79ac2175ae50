#pragma once
// An event: a type, flags for bubbling and cancelling, and where it stands on its way through
// the capture, target and bubble phases. Subclasses add what they carry.

#include <string>

#include "runtime/core/Object.h"

namespace rt {

class EventDispatcher;

enum class EventPhase : unsigned char { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event : public Object {
public:
    // Types that the runtime itself sends.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* SCROLL = "scroll";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    /// Where the event was sent to, and where it is being delivered now.
    EventDispatcher* target() const { return target_.get(); }
    EventDispatcher* currentTarget() const { return current_.get(); }

    /// The rest of this phase's listeners on the current target still run; no later target does.
    void stopPropagation() { stopped_ = true; }
    /// No further listener runs at all.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedNow_ = true;
    }
    void preventDefault() {
        if (cancelable_)
            prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    /// A fresh copy of the type and flags (and whatever a subclass carries), ready to be sent again.
    virtual Ref<Event> clone() const;
    std::string describe() const override;

protected:
    /// The formatted text of an event of the given class name with extra "name=value" parts.
    std::string formatEvent(const std::string& className, const std::string& extra = {}) const;

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
    EventPhase phase_ = EventPhase::None;
    Weak<EventDispatcher> target_;
    Weak<EventDispatcher> current_;
};

} // namespace rt
