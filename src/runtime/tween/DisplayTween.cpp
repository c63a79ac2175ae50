/*
 * Turns the optional values of a DisplayValues into tween properties and starts an ordinary Tween
 * with them. The table ties each value to its getter and setter, and properties() walks it in
 * order. Tween sets properties in the order it receives them, so the table's order is also the
 * order of the setter calls on each step.
 */
#include "runtime/tween/DisplayTween.h"

#include "runtime/display/DisplayObject.h"

namespace rt {
namespace {

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);

// One row of the table: the member of DisplayValues to look at, and the accessors that read and
// write the same quantity on the target.
struct Field {
    std::optional<double> DisplayValues::*value;
    Getter get;
    Setter set;
};

// Size last: width and height are measured through the scale, so they are set after it.
const Field fields[] = {
    {&DisplayValues::x, &DisplayObject::x, &DisplayObject::setX},
    {&DisplayValues::y, &DisplayObject::y, &DisplayObject::setY},
    {&DisplayValues::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&DisplayValues::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayValues::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayValues::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayValues::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&DisplayValues::height, &DisplayObject::height, &DisplayObject::setHeight},
};

} // namespace

std::vector<TweenProperty> DisplayTween::properties(const DisplayValues& to, const DisplayValues& from) {
    std::vector<TweenProperty> out;
    for (const Field& f : fields) {
        // The ends decide what moves. With from {x = 5} and to {y = 3}, y alone is tweened and the
        // start for x is ignored.
        const std::optional<double>& end = to.*f.value;
        if (!end)
            continue;
        TweenProperty p = TweenProperty::of(f.get, f.set, *end);
        // An empty start stays empty, which makes Tween::begin read the current value through the
        // getter.
        p.from = from.*f.value;
        out.push_back(std::move(p));
    }
    return out;
}

Ref<Tween> DisplayTween::to(const Ref<DisplayObject>& target, double seconds, const DisplayValues& to,
                            TweenOptions options) {
    return Tween::to(target, seconds, properties(to), std::move(options));
}

Ref<Tween> DisplayTween::fromTo(const Ref<DisplayObject>& target, double seconds, const DisplayValues& from,
                                const DisplayValues& to, TweenOptions options) {
    return Tween::to(target, seconds, properties(to, from), std::move(options));
}

} // namespace rt
