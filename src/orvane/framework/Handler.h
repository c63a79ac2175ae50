#pragma once
// The one shape of a callback that is registered with arguments: the frame loop's callbacks,
// time-outs and the listener records of timers. A handler is known by its object and method, so
// a second registration can be refused and a removal needs no token; the arguments are dynamic
// values stored beside it and handed to it on every call.
//
//   EnterFrame::Instance().add(handler(this, &Shake::onFrame), durationMs);
//   void Shake::onFrame(const Arguments& args) { int ms = args[0].toInt(); ... }
//
// A method that needs no arguments may take none.

#include <utility>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace orvane {

using Arguments = std::vector<rt::Value>;
using Handler = rt::Callback<void(const Arguments&)>;

template <class T, class M>
Handler handler(T* object, M T::*method) {
    return Handler::of(object, method);
}

/// The arguments of a variadic registration, each turned into a value.
template <class... A>
Arguments argumentsOf(A&&... arguments) {
    return Arguments{rt::Value(std::forward<A>(arguments))...};
}

} // namespace orvane
