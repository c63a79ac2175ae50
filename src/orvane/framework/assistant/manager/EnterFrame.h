#pragma once
// The one place where per-frame work is registered. Once a frame the loop calls every registered
// handler in the order of registration, each with the arguments given when it was registered,
// unless the whole loop is paused. Timers are driven from here too, so pausing the loop and the
// timer manager together stops everything that runs on the clock.
//
// A handler is registered at most once: a second registration is refused and keeps the first
// arguments. A registered handler keeps its object alive, so work that spans frames (a command
// that unpacks tables over several frames) lives as long as it waits here; a handler whose object
// was disposed without removing it is dropped at the next pass.

#include <unordered_set>
#include <vector>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "runtime/display/DisplayObject.h"

namespace orvane {

class EnterFrame final : public rt::Object {
public:
    /// The single loop, built on first use and again after removeAll().
    static EnterFrame& Instance();

    /// Answers false, and changes nothing, when the handler is registered already.
    template <class... A>
    bool add(const Handler& callback, A&&... arguments) {
        return addWith(callback, argumentsOf(std::forward<A>(arguments)...));
    }
    bool addWith(const Handler& callback, Arguments arguments);
    /// Also takes the handler out of the pass under way, so it is not called later this frame.
    void remove(const Handler& callback);
    bool hasListener(const Handler& callback) const;
    /// Forgets every handler, ends the pass under way and retires this loop: the next Instance()
    /// is a new one, with no handlers and not paused.
    void removeAll();

    /// While paused, frames pass without calling anything; nothing is made up afterwards.
    bool allPaused() const { return allPaused_; }
    void setAllPaused(bool paused) { allPaused_ = paused; }

    /// Whether the loop listens for frames, which it does only while handlers wait.
    bool subscribed() const;

private:
    EnterFrame();
    void onFrame();
    void runPass();
    void subscribe();
    void unsubscribe();
    rt::Listener frameListener();

    /// Never displayed: the display list sends the per-frame event to every object that listens
    /// for it, on the stage or not.
    rt::Ref<rt::DisplayObject> frameSource_;
    HashMap<Handler, Arguments> listeners_;
    /// The handlers of the pass under way with their arguments, the place of the next one to
    /// call, and those removed since the pass began (which it skips, their arguments gone).
    std::vector<std::pair<Handler, const Arguments*>> calling_;
    std::size_t nextCalled_ = 0;
    std::unordered_set<Handler> leftThePass_;
    bool allPaused_ = false;
};

} // namespace orvane
