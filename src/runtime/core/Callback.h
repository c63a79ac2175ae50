#pragma once
// A callback that compares by (object, method), so that a list can refuse a second registration
// and a removal needs no token. It does nothing once its object is freed or disposed.
//
// Made from a method:      Callback<void(int)>::of(this, &Foo::onValue)
// Made from a lambda:      Callback<void()>::fn(owner, [..] {...}) — equal only to its copies.
// A callback holds its object weakly unless strong() is asked for.

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "runtime/core/Object.h"

namespace rt {

/// What makes two callbacks the same: the object, the class the method was named through, and
/// the method. A lambda gets a key of its own that only its copies share.
struct CallbackKey {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};

    bool operator==(const CallbackKey& o) const {
        return object == o.object && (type == o.type || (type && o.type && *type == *o.type)) &&
               std::memcmp(method, o.method, sizeof method) == 0;
    }
    std::size_t hash() const {
        std::size_t h = std::hash<const void*>()(object);
        for (unsigned char c : method)
            h = h * 31 + c;
        return h;
    }
};

namespace detail {
CallbackKey uniqueCallbackKey();

template <class T>
Object* asObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<Object*>(p);
    else
        return dynamic_cast<Object*>(p);
}

template <class M>
struct MethodTraits;
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...)> {
    static constexpr std::size_t arity = sizeof...(P);
    using First = std::tuple_element_t<0, std::tuple<P..., void>>;
};
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...) const> : MethodTraits<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...) noexcept> : MethodTraits<R (C::*)(P...)> {};

/// Thrown when a handler that wants a derived type is handed another.
class BadCallbackArgument : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
} // namespace detail

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    using Result = R;

    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A method of an object, held weakly.
    template <class T, class M>
    static Callback of(T* object, M T::*method) {
        static_assert(std::is_member_function_pointer_v<M T::*>);
        Callback cb;
        Object* owner = detail::asObject(object);
        cb.key_.object = owner;
        cb.key_.type = &typeid(T);
        static_assert(sizeof(method) <= sizeof cb.key_.method);
        std::memcpy(cb.key_.method, &method, sizeof(method));
        cb.owner_ = Weak<Object>(owner);
        cb.hasOwner_ = true;
        cb.target_ = object;
        cb.thunk_ = &callMethod<T, M>;
        return cb;
    }
    template <class T, class M>
    static Callback of(const Ref<T>& object, M T::*method) {
        return of(object.get(), method);
    }

    /// A function tied to no object; equal only to its copies.
    template <class F>
    static Callback fn(F&& f) {
        Callback cb;
        cb.key_ = detail::uniqueCallbackKey();
        cb.function_ = std::make_shared<const std::function<R(A...)>>(std::forward<F>(f));
        return cb;
    }

    /// A function that lives as long as its owner; equal only to its copies.
    template <class F>
    static Callback fn(Object* owner, F&& f) {
        Callback cb = fn(std::forward<F>(f));
        cb.owner_ = Weak<Object>(owner);
        cb.hasOwner_ = true;
        return cb;
    }

    /// The same callback, holding its object alive.
    Callback strong() const {
        Callback cb = *this;
        cb.strong_ = owner_.lock();
        return cb;
    }

    /// False when empty, or when its object is freed or disposed.
    bool alive() const {
        if (!thunk_ && !function_)
            return false;
        if (!hasOwner_)
            return true;
        Object* o = owner_.get();
        return o && !o->disposed();
    }
    explicit operator bool() const { return thunk_ || function_; }

    /// Calls it when alive; otherwise does nothing and returns a default result.
    R operator()(A... args) const {
        if (!alive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        // Keep the object and the function alive for the call, whatever it does to its own
        // references and to this callback.
        Ref<Object> guard = owner_.lock();
        if (thunk_) {
            auto thunk = thunk_;
            void* target = target_;
            unsigned char method[sizeof key_.method];
            std::memcpy(method, key_.method, sizeof method);
            return thunk(target, method, std::forward<A>(args)...);
        }
        std::shared_ptr<const std::function<R(A...)>> function = function_;
        return (*function)(std::forward<A>(args)...);
    }

    bool operator==(const Callback& o) const { return key_ == o.key_; }
    const CallbackKey& key() const { return key_; }
    Object* object() const { return owner_.get(); }

private:
    /// Calls the method whose pointer is stored in `method` on the object at `target`.
    template <class T, class M>
    static R callMethod(void* target, const unsigned char* method, A... args) {
        M T::*pointer;
        std::memcpy(&pointer, method, sizeof pointer);
        return invoke(static_cast<T*>(target), pointer, std::forward<A>(args)...);
    }

    template <class T, class M, class... P>
    static R invoke(T* object, M T::*method, P&&... args) {
        using Traits = detail::MethodTraits<M T::*>;
        if constexpr (std::is_invocable_v<M T::*, T*, P...>) {
            return std::invoke(method, object, std::forward<P>(args)...);
        } else if constexpr (Traits::arity == 0) {
            // A handler may ignore what the callback offers.
            return std::invoke(method, object);
        } else {
            // A handler of a derived type: an event handler that takes a MouseEvent&, say.
            static_assert(sizeof...(P) == 1 && Traits::arity == 1, "the method does not fit the callback");
            using Wanted = std::remove_reference_t<typename Traits::First>;
            return invokeDerived<Wanted>(object, method, args...);
        }
    }

    template <class Wanted, class T, class M, class P>
    static R invokeDerived(T* object, M T::*method, P& arg) {
        auto* derived = dynamic_cast<Wanted*>(&arg);
        if (!derived)
            throw detail::BadCallbackArgument("a handler was given an argument of another type");
        return std::invoke(method, object, *derived);
    }

    CallbackKey key_;
    /// A method: the object as its own class, and the function that calls the method whose
    /// pointer the key holds. Copying it allocates nothing.
    void* target_ = nullptr;
    R (*thunk_)(void*, const unsigned char*, A...) = nullptr;
    /// A function, shared by the copies.
    std::shared_ptr<const std::function<R(A...)>> function_;
    Weak<Object> owner_;
    Ref<Object> strong_;
    bool hasOwner_ = false;
};

} // namespace rt

template <class Sig>
struct std::hash<rt::Callback<Sig>> {
    std::size_t operator()(const rt::Callback<Sig>& c) const noexcept { return c.key().hash(); }
};
