#pragma once
// Runs the tweens. It rides on the host's scheduler: while a tween is active it asks for a turn,
// and each turn between frames moves every tween to the host clock's time and asks for the next.
// So the host needs to do nothing for tweens, the game's pause does not stop them, and a test
// host moves them by moving its clock. A host or test may also call advance() itself.

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/tween/Tween.h"

namespace rt {

class TweenManager {
public:
    /// The manager that Tween::to() uses.
    static TweenManager& shared();

    /// Moves every tween to the time; tweens added meanwhile wait for the next call.
    void advance(double nowMillis);
    void add(const Ref<Tween>& tween);
    void killTweensOf(const Object* target);
    bool isTweening(const Object* target) const;
    void killAll();
    std::size_t count() const { return tweens_.size(); }
    /// The time that new tweens start from: the host clock's, or the last advance's without a host.
    double now() const;

private:
    void askForTurn();
    void onTurn();

    std::vector<Ref<Tween>> tweens_;
    double lastNow_ = 0;
    /// Lives as long as the turn that was asked for waits; its absence means none waits.
    std::weak_ptr<int> pendingTurn_;
};

} // namespace rt
