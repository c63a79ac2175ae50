#include "orvane/framework/assistant/manager/EnterFrame.h"

#include <algorithm>

namespace orvane {
namespace {

rt::Ref<EnterFrame>& sharedEnterFrame() {
    // Never destroyed: a loop still registered at exit must not outlive the runtime's own statics.
    static auto* slot = new rt::Ref<EnterFrame>();
    return *slot;
}

} // namespace

EnterFrame& EnterFrame::Instance() {
    rt::Ref<EnterFrame>& slot = sharedEnterFrame();
    if (!slot)
        slot = rt::Ref<EnterFrame>(new EnterFrame());
    return *slot;
}

EnterFrame::EnterFrame() : frameSource_(rt::make<rt::DisplayObject>()) {}

bool EnterFrame::addWith(const Handler& callback, Arguments arguments) {
    if (!callback || listeners_.hasKey(callback))
        return false;
    listeners_.add(callback.strong(), std::move(arguments));
    subscribe();
    return true;
}

void EnterFrame::remove(const Handler& callback) {
    if (!listeners_.hasKey(callback))
        return;
    listeners_.remove(callback);
    // Still waiting in the pass under way: it stays out of it even if it is registered again.
    if (nextCalled_ < calling_.size())
        leftThePass_.insert(callback);
    if (listeners_.isEmpty())
        unsubscribe();
}

bool EnterFrame::hasListener(const Handler& callback) const {
    return listeners_.hasKey(callback);
}

void EnterFrame::removeAll() {
    unsubscribe();
    listeners_.clear();
    calling_.clear();
    nextCalled_ = 0;
    leftThePass_.clear();
    if (sharedEnterFrame().get() == this)
        sharedEnterFrame() = nullptr;
}

bool EnterFrame::subscribed() const {
    return frameSource_->hasEventListener(rt::Event::ENTER_FRAME);
}

void EnterFrame::onFrame() {
    if (allPaused_)
        return;
    rt::Ref<EnterFrame> keep(this);
    // An error thrown by a handler ends the pass; the next frame starts a fresh one.
    struct PassEnd {
        EnterFrame& loop;
        ~PassEnd() {
            loop.calling_.clear();
            loop.nextCalled_ = 0;
            loop.leftThePass_.clear();
        }
    } end{*this};
    runPass();
}

void EnterFrame::runPass() {
    calling_ = listeners_.entries();
    nextCalled_ = 0;
    while (nextCalled_ < calling_.size()) {
        auto [callback, stored] = std::move(calling_[nextCalled_++]);
        // A handler still registered is registered since the pass began, with these arguments:
        // one removed in the pass is in the list of those that left it.
        if (!leftThePass_.empty() && leftThePass_.count(callback))
            continue;
        if (!callback.alive()) {
            // Its object was disposed without taking it out; it would only hold that object.
            remove(callback);
            continue;
        }
        Arguments arguments = *stored;
        callback(arguments);
    }
}

void EnterFrame::subscribe() {
    frameSource_->addEventListener(rt::Event::ENTER_FRAME, frameListener());
}

void EnterFrame::unsubscribe() {
    frameSource_->removeEventListener(rt::Event::ENTER_FRAME, frameListener());
}

rt::Listener EnterFrame::frameListener() {
    return rt::listener(this, &EnterFrame::onFrame);
}

} // namespace orvane
