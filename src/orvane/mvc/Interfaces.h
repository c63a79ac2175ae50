#pragma once
// What the registry can hold: any registry object, a carrier of injected singletons, an object
// that takes part in injection, binding and commands, a view (which injects itself when its display
// is ready rather than when the registry builds it) and a command. The bases are virtual, so a class
// may take up two of these interfaces through different bases.

#include <string_view>

#include "runtime/core/Value.h"

namespace rt {
class ClassInfo;
}

namespace orvane {

class MVCCharge;

/// How a bound member receives a pushed value: assigned, or handed to a method.
enum class BindingType : unsigned char { Normal, Method };

class IAutoSingleton {
public:
    virtual ~IAutoSingleton() = default;
    /// The description of the object's class, the one that the registry caches.
    virtual const rt::ClassInfo& description() const = 0;
    /// The object's own class, never a base class.
    virtual const rt::ClassInfo& definition() const = 0;
};

/// Marks objects whose members receive injected singletons.
class ISingletonCarrier : public virtual IAutoSingleton {};

/// Models, commands and modules take part through MVCObject, views and windows through SpriteView;
/// what both do is done here once, in terms of the object's own class.
class IMVCObject : public virtual ISingletonCarrier {
public:
    /// The registry.
    virtual MVCCharge& mvcCharge() const;
    /// Pushes the current value of one of the object's own properties to every bound target.
    virtual void uploadBinding(std::string_view property);
    /// Binds a member of the object's class to a property of a source class.
    virtual void bind(std::string_view targetMember, const rt::ClassInfo& sourceClass,
                      std::string_view sourceProperty, BindingType type);

    /// Sends a new command of class C with the data (defined with the registry).
    template <class C>
    void sendCommand(const rt::Value& data = nullptr);
    /// Binds a member of the object's class to a property of the source class.
    template <class Source>
    void bindTo(std::string_view targetMember, std::string_view sourceProperty,
                BindingType type = BindingType::Normal);
};

class IView : public virtual IMVCObject {
public:
    /// Whether the view pulls its bound values when its display initialises.
    virtual bool bindOnInit() const = 0;
    virtual void setBindOnInit(bool pull) = 0;
};

class ICommand : public virtual IMVCObject {
public:
    virtual void execute(const rt::Value& data) = 0;
};

} // namespace orvane
