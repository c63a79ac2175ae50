#pragma once
// The only way to a module: it builds a module through the registry under a permission for that
// class alone, so that no other code can construct one, and answers the registered module
// afterwards. The registry owns the modules; the locator holds none.

#include <type_traits>
#include <unordered_set>

#include "runtime/core/Describe.h"

namespace orvane {

class Module;

class ModuleLocator {
public:
    /// The single locator; it lives for the whole process.
    static ModuleLocator& Instance();

    /// The registered module of the class, built, registered and injected on first use.
    rt::Ref<Module> fetchModule(const rt::ClassInfo& type);
    template <class M>
    rt::Ref<M> fetchModule() {
        static_assert(std::is_base_of_v<Module, M>, "only a module is fetched from the locator");
        return rt::cast<M>(fetchModule(rt::classInfo<M>()));
    }
    /// Whether fetchModule is building a module of that class right now.
    bool checkPermission(const rt::ClassInfo& type) const;
    bool hasModule(const rt::ClassInfo& type) const;
    /// Forgets the module without disposing it.
    bool delModule(const rt::ClassInfo& type);

    ModuleLocator(const ModuleLocator&) = delete;
    ModuleLocator& operator=(const ModuleLocator&) = delete;

private:
    ModuleLocator() = default;
    std::unordered_set<const rt::ClassInfo*> permission_;
};

} // namespace orvane
