#pragma once
// A tip source: what a roll-over tip shows, which kind of tip shows it, and after what delay.
// Also the contract of a tip itself (ITip) and the way a tip kind is named (TipClass), so that
// the tip manager can build a new tip of the kind for each roll-over.

#include <concepts>
#include <functional>

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {

/// What the tip manager needs of a tip. A tip is also an event dispatcher: it sends
/// AUTO_HIDED when its showing time is up, without hiding itself.
class ITip {
public:
    static constexpr const char* AUTO_HIDED = "onTipAutoHided";

    virtual ~ITip() = default;
    virtual void setContent(const rt::Value& content) = 0;
    /// Places the tip, in the tips layer's coordinates.
    virtual void moveTo(double x, double y) = 0;
    /// Shows the tip after that many milliseconds, or at once for 0 or less.
    virtual void setDelayShow(int milliseconds) = 0;
    /// What stands on the tips layer, or none.
    virtual rt::Ref<rt::DisplayObject> skin() const = 0;
};

/// A new tip and the object behind it (which the manager listens to and disposes).
struct TipInstance {
    rt::Ref<rt::EventDispatcher> object;
    ITip* tip = nullptr;
};

/// Builds a new tip of one kind; an empty one names no kind.
using TipClass = std::function<TipInstance()>;

/// The kind of tip T, built with no arguments.
template <class T>
requires std::derived_from<T, ITip> && std::derived_from<T, rt::EventDispatcher> TipClass tipClassOf() {
    return [] {
        rt::Ref<T> tip = rt::make<T>();
        return TipInstance{tip, tip.get()};
    };
}

class ITipTarget {
public:
    virtual ~ITipTarget() = default;
    /// What the tip shows; a value that tests false means no tip.
    virtual rt::Value tipData() const = 0;
    virtual TipClass tipClass() const = 0;
    /// Milliseconds from the roll-over to the tip's appearance.
    virtual int delayTime() const = 0;
    virtual void setDelayTime(int milliseconds) = 0;
};

} // namespace orvane
