#pragma once
// The registry in which the game's long-lived objects live: models, windows and other views,
// feature modules and controller components, one instance per class, created on the first fetch.
// Around that table it offers three services:
// - injection: a member tagged as a singleton receives the registered instance of its class;
// - data binding: a member bound to a source class's property receives its value whenever the
//   source pushes it (uploadBinding), and can pull the current value when it is created;
// - commands: sendCommand builds a fresh command, injects it and executes it with one datum.
//
// Bindings hold between classes, not objects: a push reaches whatever instance of the target
// class is registered at that moment. The registry is re-entrant: a fetch recurses through
// injection, and a push runs target code that may fetch, bind or push again.

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/Interfaces.h"
#include "runtime/core/Describe.h"

namespace orvane {

class BaseModel;

class MVCCharge final : public rt::Object {
public:
    /// The single registry, built on first use and again after dispose().
    static MVCCharge& Instance();
    /// Whether a registry exists, without building one.
    static bool exists();

    /// Builds a new command, injects it and executes it with the datum.
    template <class C>
    void sendCommand(const rt::Value& data = nullptr) {
        static_assert(std::is_base_of_v<ICommand, C>, "only a command can be sent");
        static_assert(DescribedClass<C>, "a command describes itself with RT_CLASS");
        rt::Ref<C> command = rt::make<C>();
        initMVCObject(*command);
        command->execute(data);
    }

    /// The registered instance of the class, created, registered, injected and filled on demand.
    rt::Ref<rt::Object> fetchSingleton(const rt::ClassInfo& type);
    template <class T>
    rt::Ref<T> fetchSingleton() {
        static_assert(std::is_base_of_v<IAutoSingleton, T>, "only a registry object can be fetched");
        return rt::cast<T>(fetchSingleton(rt::classInfo<T>()));
    }
    bool hasSingleton(const rt::ClassInfo& type) const;
    template <class T>
    bool hasSingleton() const {
        return hasSingleton(rt::classInfo<T>());
    }
    /// The registered instance, or an empty reference; never creates one.
    rt::Ref<rt::Object> registeredInstance(const rt::ClassInfo& type) const;
    /// The instance when one was made, for an answer that reaches a window only once it is built.
    template <class T>
    rt::Ref<T> builtSingleton() const {
        return rt::cast<T>(registeredInstance(rt::classInfo<T>()));
    }
    /// Unregisters the instance, disposing it first when asked; answers whether there was one.
    bool delSingleton(const rt::ClassInfo& type, bool callDispose = false);

    /// The instance as a model; empty when it is not one, though it is registered all the same.
    rt::Ref<BaseModel> fetchModel(const rt::ClassInfo& type);
    template <class T>
    rt::Ref<T> fetchModel() {
        static_assert(std::is_base_of_v<BaseModel, T>, "not a model");
        return fetchSingleton<T>();
    }
    bool hasModel(const rt::ClassInfo& type) const { return hasSingleton(type); }
    bool delModel(const rt::ClassInfo& type) { return delSingleton(type); }

    /// The instance as a view; nullptr when it is not one, though it is registered all the same.
    IView* fetchView(const rt::ClassInfo& type);
    template <class T>
    rt::Ref<T> fetchView() {
        static_assert(std::is_base_of_v<IView, T>, "not a view");
        return fetchSingleton<T>();
    }
    bool hasView(const rt::ClassInfo& type) const { return hasSingleton(type); }
    bool delView(const rt::ClassInfo& type) { return delSingleton(type); }

    /// Injects the object's singleton members and registers its bindings.
    void initMVCObject(IMVCObject& object);
    /// Empties the object's singleton members and removes its bindings.
    void releaseMVCObject(IMVCObject& object);

    /// The same entry may be bound twice; a target member has one source, the latest.
    void bind(const rt::ClassInfo& source, std::string_view sourceProperty, const rt::ClassInfo& target,
              std::string_view targetMember, BindingType type = BindingType::Normal);
    /// The push: the property's current value to every bound target that is registered.
    void uploadBinding(const rt::ClassInfo& source, std::string_view sourceProperty);
    /// The pull of every bound member of the class.
    void initBindingData(const rt::ClassInfo& target);
    /// The pull of one member.
    void getBindedData(const rt::ClassInfo& target, std::string_view targetMember);
    /// Removes one entry of the source's list (the first such) and the member's source.
    void disbind(const rt::ClassInfo& source, std::string_view sourceProperty, const rt::ClassInfo& target,
                 std::string_view targetMember);
    /// Removes every binding in which the class is the source or the target.
    void clearBindings(const rt::ClassInfo& type);

    const rt::ClassInfo& getDescription(const rt::Object& object);
    void clearDescriptions();
    void delDescription(const rt::Object& object);
    bool hasDescription(const rt::Object& object) const;

    /// Disposes every registered instance and retires this registry: the next Instance() is new.
    void dispose() override;

private:
    struct BindingEntry {
        const rt::ClassInfo* target = nullptr;
        std::string member;
        BindingType type = BindingType::Normal;
    };
    struct SourceEntry {
        const rt::ClassInfo* source = nullptr;
        std::string property;
        BindingType type = BindingType::Normal;
    };
    /// Of one source class: property → the entries bound to it, in the order bound.
    using TargetLists = HashMap<std::string, std::vector<BindingEntry>>;
    /// Of one target class: member → its source.
    using SourceEntries = HashMap<std::string, SourceEntry>;

    MVCCharge() = default;
    void operateMVCObject(IMVCObject& object, bool init);
    void injectMember(rt::Object& self, const rt::ClassInfo& target, const rt::Member& member, bool init);
    void bindMember(const rt::ClassInfo& target, const rt::Member& member, const rt::Tag& tag, bool init);
    void deliver(rt::Object& target, const std::string& member, BindingType type, const rt::Value& value);
    std::vector<BindingEntry>* entriesOf(const rt::ClassInfo& source, std::string_view property);

    HashMap<const rt::ClassInfo*, rt::Ref<rt::Object>> singletons_;
    std::unordered_map<const rt::ClassInfo*, TargetLists> bindSource_;
    std::unordered_map<const rt::ClassInfo*, SourceEntries> bindTarget_;
    std::unordered_set<const rt::ClassInfo*> descriptions_;
};

template <class C>
void IMVCObject::sendCommand(const rt::Value& data) {
    mvcCharge().sendCommand<C>(data);
}

template <class Source>
void IMVCObject::bindTo(std::string_view targetMember, std::string_view sourceProperty, BindingType type) {
    bind(targetMember, rt::classInfo<Source>(), sourceProperty, type);
}

} // namespace orvane
