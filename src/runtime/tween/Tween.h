#pragma once
// A value or several moved over a time with an easing curve: numeric properties of one target,
// each reached through its getter and setter. A tween holds its target weakly: when the target
// is freed or disposed the tween ends without a word. A killed or finished tween never runs
// again. Tweens run in the TweenManager, once a frame, on the host clock.
//
//     Tween::to(panel, 0.3, {TweenProperty::of(&Panel::scrollY, &Panel::setScrollY, 120)},
//               {.ease = Ease::backOut, .onComplete = Callback<void()>::of(this, &Me::onScrolled)});

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/tween/Ease.h"

namespace rt {

/// One property that a tween moves: how to read and write it on the target, where it goes, and
/// optionally where it starts (else from its value when the tween begins).
struct TweenProperty {
    std::function<double(Object&)> get;
    std::function<void(Object&, double)> set;
    double to = 0;
    std::optional<double> from;

    /// From a getter and a setter of the target's class; an integer property is cut toward zero.
    template <class T, class G, class S>
    static TweenProperty of(G (T::*getter)() const, void (T::*setter)(S), double to) {
        static_assert(std::is_base_of_v<Object, T>, "a tween target is an Object");
        using Value = std::remove_cvref_t<S>;
        TweenProperty p;
        p.get = [getter](Object& o) { return static_cast<double>((static_cast<T&>(o).*getter)()); };
        p.set = [setter](Object& o, double v) {
            if constexpr (std::is_integral_v<Value>)
                (static_cast<T&>(o).*setter)(static_cast<Value>(toInt(v)));
            else
                (static_cast<T&>(o).*setter)(static_cast<Value>(v));
        };
        p.to = to;
        return p;
    }
    /// The same, starting from a given value.
    template <class T, class G, class S>
    static TweenProperty of(G (T::*getter)() const, void (T::*setter)(S), double from, double to) {
        TweenProperty p = of(getter, setter, to);
        p.from = from;
        return p;
    }
};

struct TweenOptions {
    /// Seconds before the tween begins.
    double delay = 0;
    EaseFunction ease = Ease::standard;
    Callback<void()> onStart;
    /// After each step that moved the values, the last one included.
    Callback<void()> onUpdate;
    /// Once, after the values reached their ends.
    Callback<void()> onComplete;
};

class Tween : public Object {
public:
    /// Moves the properties of the target to their ends over the seconds. Start values given in a
    /// property are applied at once; the others are read when the tween begins (after its delay).
    static Ref<Tween> to(Object* target, double seconds, std::vector<TweenProperty> properties,
                         TweenOptions options = {});
    template <class T>
    static Ref<Tween> to(const Ref<T>& target, double seconds, std::vector<TweenProperty> properties,
                         TweenOptions options = {}) {
        return to(static_cast<Object*>(target.get()), seconds, std::move(properties), std::move(options));
    }
    /// Ends every tween of the target, without their completion.
    static void killTweensOf(const Object* target);
    static bool isTweening(const Object* target);

    Tween(Object* target, double seconds, std::vector<TweenProperty> properties, TweenOptions options);

    /// Ends the tween where it stands, without its completion.
    void kill();
    bool active() const { return !finished_; }
    /// The share of the time gone by, 0..1.
    double progress() const { return progress_; }
    double duration() const { return durationMs_ / 1000; }
    Object* target() const { return target_.get(); }

private:
    friend class TweenManager;
    /// Moves the values to where they stand at the time; answers false once the tween is over.
    bool step(double nowMillis);
    bool targetGone() const;
    void begin();
    void render(double share);

    Weak<Object> target_;
    std::vector<TweenProperty> properties_;
    std::vector<double> starts_;
    TweenOptions options_;
    double durationMs_;
    double startAt_ = 0;
    double progress_ = 0;
    bool begun_ = false;
    bool finished_ = false;
};

} // namespace rt
