#pragma once
// Class descriptions: a class lists its members once, in a short typed declaration beside them,
// and that one list serves injection, binding, skin binding, the wire and table loading.
//
//   class Hub : public Base {
//       RT_CLASS(Hub, Base, "game.modules.main.view")
//   public:
//       Ref<MainModel> mainModel;
//       void updateCoins();
//       static void declare(rt::Describer<Hub>& d) {
//           d.variable("mainModel", &Hub::mainModel).tag({"Orvane", {{"action", "singleton"}}});
//           d.method("updateCoins", &Hub::updateCoins);
//       }
//   };
//
// A description is built on first use, never during static initialisation. Values cross a member
// as `Value`: numbers, text, arrays, and program objects as references.

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace rt {

struct Tag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> args;
    /// The argument's value, or "" when the tag has none of that key.
    std::string_view arg(std::string_view key) const;
};

enum class MemberKind : unsigned char { Variable, Constant, Accessor, Method };
enum class Access : unsigned char { ReadWrite, ReadOnly, WriteOnly };

std::string_view kindName(MemberKind kind);

/// Thrown when a value does not fit a member, or a member cannot be used that way.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Member {
public:
    using Getter = std::function<Value(Object&)>;
    using Setter = std::function<void(Object&, const Value&)>;

    MemberKind kind = MemberKind::Variable;
    std::string name;
    /// The qualified name of the declared type (variables, constants, accessors).
    std::string typeName;
    Access access = Access::ReadWrite;
    int parameterCount = 0;
    std::vector<Tag> tags;
    /// For members whose type is a described class: that class's description.
    const ClassInfo* (*objectClass)() = nullptr;

    const Tag* tag(std::string_view tagName) const;
    bool readable() const { return static_cast<bool>(getter_); }
    bool writable() const { return static_cast<bool>(setter_); }

    /// The member's value; throws when it cannot be read.
    Value get(Object& self) const;
    /// Assigns a variable or accessor; throws when it cannot be written or the value does not fit.
    void set(Object& self, const Value& value) const;
    /// Calls a method, with the value when it takes one parameter.
    void call(Object& self, const Value& value = {}) const;

private:
    template <class T>
    friend class Describer;
    Getter getter_;
    Setter setter_;
};

class ClassInfo {
public:
    /// The qualified name, package path and class name joined by dots.
    const std::string& name() const { return name_; }
    /// The class name alone.
    std::string_view shortName() const;
    const ClassInfo* base() const { return base_; }
    /// Inherited members first, each class's in the order declared.
    const std::vector<Member>& members() const { return members_; }
    const Member* member(std::string_view memberName) const;
    bool derivesFrom(const ClassInfo& other) const;
    bool is(const std::type_info& type) const { return *type_ == type; }

    bool creatable() const { return static_cast<bool>(create_); }
    /// A new object by the no-argument constructor; throws for a class that has none.
    Ref<Object> create() const;

    /// A class whose description was built or registered, by qualified name.
    static const ClassInfo* find(std::string_view qualifiedName);

    ClassInfo(std::string name, const std::type_info& type, const ClassInfo* base);

private:
    template <class T>
    friend class Describer;
    template <class T>
    friend const ClassInfo& classInfo();
    static void enrol(const ClassInfo& info);

    std::string name_;
    const std::type_info* type_;
    const ClassInfo* base_;
    std::vector<Member> members_;
    std::function<Ref<Object>()> create_;
};

/// Conversions between a member's C++ type and Value. Specialised for numbers, text, Value,
/// references to objects, and vectors of these.
template <class F, class = void>
struct ValueCodec;

template <class F>
concept Codable = requires {
    ValueCodec<F>::typeName();
};

namespace detail {
template <class T>
concept SelfDescribed = requires {
    typename T::Self;
}
&&std::is_same_v<typename T::Self, T>;
[[noreturn]] void misfit(const Value& value, std::string_view type);
const ClassInfo& objectInfo();
} // namespace detail

/// The description of T, built on first use from T::declare.
template <class T>
const ClassInfo& classInfo();

template <class T>
class Describer {
public:
    explicit Describer(ClassInfo& info) : info_(info) {}

    template <class F>
    Describer& variable(std::string name, F T::*field) {
        Member m = typed<F>(MemberKind::Variable, std::move(name));
        m.getter_ = [field](Object& self) { return ValueCodec<F>::toValue(of(self).*field); };
        m.setter_ = [field](Object& self, const Value& v) { ValueCodec<F>::fromValue(v, of(self).*field); };
        return add(std::move(m));
    }

    /// A value that cannot be written.
    template <class F>
    Describer& constant(std::string name, F (*value)()) {
        Member m = typed<F>(MemberKind::Constant, std::move(name));
        m.access = Access::ReadOnly;
        m.getter_ = [value](Object&) { return ValueCodec<F>::toValue(value()); };
        return add(std::move(m));
    }

    /// A property read and written through methods; either may be null.
    template <class G, class S>
    Describer& accessor(std::string name, G getter, S setter) {
        using F = std::decay_t<std::invoke_result_t<G, T&>>;
        Member m = typed<F>(MemberKind::Accessor, std::move(name));
        m.access = Access::ReadWrite;
        if constexpr (!std::is_null_pointer_v<G>)
            m.getter_ = [getter](Object& self) {
                return ValueCodec<F>::toValue(std::invoke(getter, of(self)));
            };
        else
            m.access = Access::WriteOnly;
        if constexpr (!std::is_null_pointer_v<S>) {
            m.setter_ = [setter](Object& self, const Value& v) {
                F value{};
                ValueCodec<F>::fromValue(v, value);
                std::invoke(setter, of(self), value);
            };
        } else {
            m.access = Access::ReadOnly;
        }
        return add(std::move(m));
    }
    template <class G>
    Describer& accessor(std::string name, G getter) {
        return accessor(std::move(name), getter, nullptr);
    }

    /// A method of no parameter or of one.
    template <class R, class... P>
    Describer& method(std::string name, R (T::*fn)(P...)) {
        static_assert(sizeof...(P) <= 1, "a described method takes at most one parameter");
        Member m;
        m.kind = MemberKind::Method;
        m.name = std::move(name);
        m.parameterCount = sizeof...(P);
        m.setter_ = [fn](Object& self, const Value& v) {
            if constexpr (sizeof...(P) == 0) {
                (void)v;
                (of(self).*fn)();
            } else {
                using A = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
                A arg{};
                ValueCodec<A>::fromValue(v, arg);
                (of(self).*fn)(arg);
            }
        };
        return add(std::move(m));
    }

    template <class R, class... P>
    Describer& method(std::string name, R (T::*fn)(P...) const) {
        return method(std::move(name), reinterpret_cast<R (T::*)(P...)>(fn));
    }

    /// Adds a tag to the member declared last.
    Describer& tag(Tag t) {
        if (info_.members_.empty())
            throw DescriptionError("a tag needs a member before it");
        info_.members_.back().tags.push_back(std::move(t));
        return *this;
    }

private:
    static T& of(Object& self) {
        T* typed = dynamic_cast<T*>(&self);
        if (!typed)
            throw DescriptionError("a member of " + std::string(classInfo<T>().name()) + " used on " +
                                   self.describe());
        return *typed;
    }
    template <class F>
    static Member typed(MemberKind kind, std::string name) {
        Member m;
        m.kind = kind;
        m.name = std::move(name);
        m.typeName = ValueCodec<F>::typeName();
        if constexpr (requires { ValueCodec<F>::objectClass(); })
            m.objectClass = &ValueCodec<F>::objectClass;
        return m;
    }
    Describer& add(Member m) {
        // A member declared again by a subclass replaces the inherited one in its place.
        for (auto& existing : info_.members_)
            if (existing.name == m.name) {
                existing = std::move(m);
                return *this;
            }
        info_.members_.push_back(std::move(m));
        return *this;
    }
    ClassInfo& info_;
};

template <class T>
const ClassInfo& classInfo() {
    static_assert(detail::SelfDescribed<T>, "the class must declare itself with RT_CLASS");
    static const ClassInfo* info = [] {
        const ClassInfo* base = nullptr;
        if constexpr (detail::SelfDescribed<typename T::Base>)
            base = &classInfo<typename T::Base>();
        else
            base = &detail::objectInfo();
        auto* built = new ClassInfo(std::string(T::qualifiedName), typeid(T), base);
        built->members_ = base->members();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            built->create_ = [] { return Ref<Object>(make<T>()); };
        Describer<T> describer(*built);
        if constexpr (requires { T::declare(describer); }) {
            // Only T's own declare: an inherited one was run for the base already.
            if constexpr (std::is_same_v<decltype(&T::declare), void (*)(Describer<T>&)>)
                T::declare(describer);
        }
        ClassInfo::enrol(*built);
        return built;
    }();
    return *info;
}

/// Declares a class for descriptions: its qualified name (package path + class name), its base,
/// and the override of Object::classInfo.
#define RT_CLASS(Class, BaseClass, package)                                                                  \
public:                                                                                                      \
    using Self = Class;                                                                                      \
    using Base = BaseClass;                                                                                  \
    static constexpr std::string_view qualifiedName = package "." #Class;                                    \
    const ::rt::ClassInfo& classInfo() const override {                                                      \
        return ::rt::classInfo<Class>();                                                                     \
    }                                                                                                        \
                                                                                                             \
private:

// ---- conversions ----

template <class F>
struct ValueCodec<F, std::enable_if_t<std::is_arithmetic_v<F> && !std::is_same_v<F, bool>>> {
    static std::string typeName() {
        if constexpr (std::is_floating_point_v<F>)
            return "Number";
        else if constexpr (std::is_unsigned_v<F>)
            return "uint";
        else
            return "int";
    }
    static Value toValue(F v) {
        if constexpr (std::is_floating_point_v<F>)
            return Value(static_cast<double>(v));
        else
            return Value(static_cast<std::int64_t>(v));
    }
    static void fromValue(const Value& v, F& out) {
        if (v.isNothing()) {
            out = F{};
            return;
        }
        if (!v.isNumber() && v.type() != Value::Type::Bool && !v.isString())
            detail::misfit(v, typeName());
        if constexpr (std::is_floating_point_v<F>)
            out = static_cast<F>(v.toNumber());
        else if constexpr (std::is_unsigned_v<F>)
            out = static_cast<F>(toUint(v.toNumber()));
        else
            out = static_cast<F>(v.toInt());
    }
};

template <>
struct ValueCodec<bool> {
    static std::string typeName() { return "Boolean"; }
    static Value toValue(bool v) { return Value(v); }
    static void fromValue(const Value& v, bool& out) { out = v.toBool(); }
};

template <>
struct ValueCodec<std::string> {
    static std::string typeName() { return "String"; }
    static Value toValue(const std::string& v) { return Value(v); }
    static void fromValue(const Value& v, std::string& out) {
        out = v.isNothing() ? std::string() : v.toString();
    }
};

template <>
struct ValueCodec<Value> {
    static std::string typeName() { return "*"; }
    static Value toValue(const Value& v) { return v; }
    static void fromValue(const Value& v, Value& out) { out = v; }
};

namespace detail {
/// Fills a new object of the class (or of the registered subclass named by the value's alias) from
/// a plain object's members, matched by name.
Ref<Object> objectFromPlain(const Value& plain, const ClassInfo& expected);
} // namespace detail

template <class U>
struct ValueCodec<Ref<U>, std::enable_if_t<std::is_base_of_v<Object, U>>> {
    static std::string typeName() {
        // The name alone, so that a class may hold references to its own kind.
        if constexpr (detail::SelfDescribed<U>)
            return std::string(U::qualifiedName);
        else
            return "Object";
    }
    static const ClassInfo* objectClass() {
        if constexpr (detail::SelfDescribed<U>)
            return &classInfo<U>();
        else
            return nullptr;
    }
    static Value toValue(const Ref<U>& v) { return Value(v); }
    static void fromValue(const Value& v, Ref<U>& out) {
        if (v.isNothing()) {
            out = nullptr;
            return;
        }
        Ref<Object> object = v.asReference();
        if constexpr (detail::SelfDescribed<U>)
            if (!object && v.isObject())
                object = detail::objectFromPlain(v, classInfo<U>());
        Ref<U> typed = cast<U>(object);
        if (!typed)
            detail::misfit(v, typeName());
        out = typed;
    }
};

/// Weak references (injected members, back-links) cross a description as the object they lead to.
template <class U>
struct ValueCodec<Weak<U>, std::enable_if_t<std::is_base_of_v<Object, U>>> {
    static std::string typeName() { return ValueCodec<Ref<U>>::typeName(); }
    static const ClassInfo* objectClass() { return ValueCodec<Ref<U>>::objectClass(); }
    static Value toValue(const Weak<U>& v) { return Value(v.lock()); }
    static void fromValue(const Value& v, Weak<U>& out) {
        Ref<U> strong;
        ValueCodec<Ref<U>>::fromValue(v, strong);
        out = Weak<U>(strong);
    }
};

template <class E>
struct ValueCodec<std::vector<E>, std::enable_if_t<Codable<E>>> {
    static std::string typeName() { return "Array"; }
    static Value toValue(const std::vector<E>& v) {
        std::vector<Value> items;
        items.reserve(v.size());
        for (const auto& e : v)
            items.push_back(ValueCodec<E>::toValue(e));
        return Value::array(std::move(items));
    }
    static void fromValue(const Value& v, std::vector<E>& out) {
        out.clear();
        if (v.isNothing())
            return;
        const std::vector<Value>* items = nullptr;
        if (const ValueArray* a = v.asArray())
            items = &a->dense;
        else if (const ValueVector* vec = v.asVector())
            items = &vec->items;
        else
            detail::misfit(v, typeName());
        out.reserve(items->size());
        for (const Value& item : *items) {
            E e{};
            ValueCodec<E>::fromValue(item, e);
            out.push_back(std::move(e));
        }
    }
};

} // namespace rt
