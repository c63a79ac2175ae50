/*
 * Moves one target's properties over time. Tween::to builds the tween and registers it with the
 * shared TweenManager, which then calls step with the clock's time. A step waits out the delay,
 * runs begin once, renders the eased values and then calls the callbacks. Setters and callbacks
 * may kill the tween or dispose the target, so both conditions are checked again after such calls.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>

#include "runtime/tween/TweenManager.h"

namespace rt {

Ref<Tween> Tween::to(Object* target, double seconds, std::vector<TweenProperty> properties,
                     TweenOptions options) {
    auto tween = make<Tween>(target, seconds, std::move(properties), std::move(options));
    TweenManager::shared().add(tween);
    return tween;
}

void Tween::killTweensOf(const Object* target) {
    TweenManager::shared().killTweensOf(target);
}

bool Tween::isTweening(const Object* target) {
    return TweenManager::shared().isTweening(target);
}

// Negative seconds or delay count as 0. The start time is fixed here, so the delay runs from
// construction, not from the first step.
Tween::Tween(Object* target, double seconds, std::vector<TweenProperty> properties, TweenOptions options)
    : target_(target), properties_(std::move(properties)), options_(std::move(options)),
      durationMs_(std::max(seconds, 0.0) * 1000) {
    startAt_ = TweenManager::shared().now() + std::max(options_.delay, 0.0) * 1000;
    // Given start values show at once, so that nothing jumps when the tween begins.
    if (!targetGone()) {
        for (const auto& p : properties_) {
            if (p.from)
                p.set(*target_.get(), *p.from);
        }
    }
}

bool Tween::targetGone() const {
    Object* target = target_.get();
    return !target || target->disposed();
}

// Sets a flag only; the manager drops the tween from its list.
void Tween::kill() {
    finished_ = true;
}

// Fills starts_ in step with properties_, since render pairs them by index.
void Tween::begin() {
    begun_ = true;
    starts_.clear();
    for (const auto& p : properties_)
        starts_.push_back(p.from ? *p.from : p.get(*target_.get()));
    options_.onStart();
}

void Tween::render(double share) {
    double eased = options_.ease ? options_.ease(share) : share;
    for (std::size_t i = 0; i < properties_.size() && !finished_ && !targetGone(); ++i) {
        const TweenProperty& p = properties_[i];
        // The end is set as given, not as computed, so that a tween lands exactly on it.
        p.set(*target_.get(), share >= 1 ? p.to : starts_[i] + (p.to - starts_[i]) * eased);
    }
}

bool Tween::step(double nowMillis) {
    if (finished_)
        return false;
    if (targetGone()) {
        finished_ = true;
        return false;
    }
    if (nowMillis < startAt_)
        return true;
    // Keeps the tween alive through this call even if a callback releases the last other
    // reference.
    Ref<Tween> self(this);
    if (!begun_)
        begin();
    if (finished_ || targetGone()) {
        finished_ = true;
        return false;
    }
    // A start at 1000 with 300 ms gives 0.5 at 1150. A zero duration goes straight to 1, avoiding
    // a division by zero.
    progress_ = durationMs_ > 0 ? std::min((nowMillis - startAt_) / durationMs_, 1.0) : 1.0;
    render(progress_);
    if (finished_)
        return false; // killed by a setter
    options_.onUpdate();
    if (progress_ < 1 || finished_)
        return !finished_;
    // Set before the callback, so active() is already false inside onComplete.
    finished_ = true;
    options_.onComplete();
    return false;
}

} // namespace rt
