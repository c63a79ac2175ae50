/*
 * Keeps the list of running tweens and steps them from zero-delay timeouts on the host's
 * scheduler. Adding a tween asks for a turn; a turn advances the list and asks for another while
 * tweens remain. Without a host no turn is requested, and time moves through direct calls to
 * advance.
 */
#include "runtime/tween/TweenManager.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace rt {

TweenManager& TweenManager::shared() {
    static TweenManager manager;
    return manager;
}

double TweenManager::now() const {
    return Host::hasCurrent() ? Host::current().millis() : lastNow_;
}

void TweenManager::add(const Ref<Tween>& tween) {
    tweens_.push_back(tween);
    askForTurn();
}

void TweenManager::advance(double nowMillis) {
    lastNow_ = nowMillis;
    // Callbacks may add or remove tweens, so the loop walks a copy, whose references also keep the
    // tweens alive.
    std::vector<Ref<Tween>> running(tweens_);
    for (const auto& tween : running) {
        bool going = true;
        // A step that guarded reports as failed ends its tween, and the others still run.
        if (!guarded("a tween", [&] { going = tween->step(nowMillis); }))
            tween->kill();
        if (!going || !tween->active())
            std::erase(tweens_, tween);
    }
}

void TweenManager::killTweensOf(const Object* target) {
    for (const auto& tween : tweens_) {
        if (tween->target() == target)
            tween->kill();
    }
    std::erase_if(tweens_, [](const Ref<Tween>& t) { return !t->active(); });
}

bool TweenManager::isTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const Ref<Tween>& t) { return t->active() && t->target() == target; });
}

void TweenManager::killAll() {
    for (const auto& tween : tweens_)
        tween->kill();
    tweens_.clear();
}

void TweenManager::askForTurn() {
    if (!pendingTurn_.expired() || !Host::hasCurrent() || tweens_.empty())
        return;
    // The task owns the token and the manager merely watches it, so a task discarded unrun also
    // frees the way for a new request.
    auto token = std::make_shared<int>(0);
    pendingTurn_ = token;
    Host::current().scheduler().setTimeout(0, Scheduler::Task::fn([this, token] { onTurn(); }));
}

void TweenManager::onTurn() {
    // Reset first, as the running task may still hold the token and would block the next request.
    pendingTurn_.reset();
    advance(Host::current().millis());
    askForTurn();
}

} // namespace rt
