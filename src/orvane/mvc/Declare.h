#pragma once
// One-line declarations of the members that the registry fills, for a class's static declare():
//
//   static void declare(rt::Describer<TopBar>& d) {
//       inject(d, "mainModel", &TopBar::mainModel);                           // rt::Weak<MainModel>
//       binding<MainModel>(d, "coins", "updateCoins", &TopBar::updateCoins);  // a method
//       binding<ConfigModel>(d, "filesPreloading", "filesPreloading", &Preload::filesPreloading);
//   }
//
// Each adds the member to the class description with its `Orvane` tag. An injected member is a
// weak reference to a registry object; the source of a binding is a class of the program, so
// naming a wrong one does not compile. Nothing here builds another class's description: that
// happens when the registry first needs it, so two classes may name each other (one of them then
// defines its declare() after both classes, where both are complete).

#include <string>
#include <string_view>
#include <type_traits>

#include "orvane/mvc/Interfaces.h"
#include "runtime/core/Describe.h"

namespace orvane {

/// The tag that the registry reads, and its actions.
inline constexpr std::string_view ORVANE_TAG = "Orvane";
inline constexpr std::string_view ACTION_SINGLETON = "singleton";
inline constexpr std::string_view ACTION_BINDING = "binding";

template <class T>
concept DescribedClass = requires {
    typename T::Self;
}
&&std::is_same_v<typename T::Self, T>;

/// A class by its qualified name: one whose description is built, or one that a binding named.
const rt::ClassInfo* classNamed(std::string_view qualifiedName);

namespace detail {
/// Remembers how to describe a class that a binding names, without describing it yet.
void knowClass(std::string_view qualifiedName, const rt::ClassInfo& (*describe)());
rt::Tag singletonTag();
rt::Tag bindingTag(std::string_view source, std::string_view property);

template <class Source>
rt::Tag bindingTagOf(std::string_view property) {
    static_assert(DescribedClass<Source>, "a binding source describes itself with RT_CLASS");
    static_assert(std::is_base_of_v<IAutoSingleton, Source>, "a binding source is a registry object");
    knowClass(Source::qualifiedName, &rt::classInfo<Source>);
    return bindingTag(Source::qualifiedName, property);
}
} // namespace detail

/// A member that receives the registered instance of its class.
template <class C, class B, class T>
void inject(rt::Describer<C>& d, std::string name, rt::Weak<T> B::*member) {
    static_assert(std::is_base_of_v<B, C>);
    static_assert(DescribedClass<T>, "an injected class describes itself with RT_CLASS");
    static_assert(std::is_base_of_v<IAutoSingleton, T>, "only a registry object can be injected");
    rt::Weak<T> C::*own = member;
    d.variable(std::move(name), own).tag(detail::singletonTag());
}

/// A variable that is assigned, or a method that is called, whenever the source pushes property.
template <class Source, class C, class B, class M>
void binding(rt::Describer<C>& d, std::string_view property, std::string name, M B::*member) {
    static_assert(std::is_base_of_v<B, C>);
    M C::*own = member;
    if constexpr (std::is_function_v<M>)
        d.method(std::move(name), own);
    else
        d.variable(std::move(name), own);
    d.tag(detail::bindingTagOf<Source>(property));
}

} // namespace orvane
