/*
 * Answers the registered module of a class, or has the registry build one while the class stands
 * in a set of permissions that Module::created() checks.
 */
#include "orvane/framework/ModuleLocator.h"

#include "orvane/framework/Module.h"
#include "orvane/mvc/MVCCharge.h"

namespace orvane {

ModuleLocator& ModuleLocator::Instance() {
    static auto* locator = new ModuleLocator();
    return *locator;
}

rt::Ref<Module> ModuleLocator::fetchModule(const rt::ClassInfo& type) {
    MVCCharge& registry = MVCCharge::Instance();
    // A module that is registered already is returned without granting any permission.
    if (rt::Ref<rt::Object> registered = registry.registeredInstance(type))
        return rt::cast<Module>(registered);
    // Withdrawn however the construction ends.
    struct Permission {
        std::unordered_set<const rt::ClassInfo*>& granted;
        const rt::ClassInfo* type;
        // Runs on a throw too; a permission left behind would let a later direct construction pass
        // the first check in Module::created().
        ~Permission() { granted.erase(type); }
    } permission{permission_, &type};
    permission_.insert(&type);
    return rt::cast<Module>(registry.fetchSingleton(type));
}

bool ModuleLocator::checkPermission(const rt::ClassInfo& type) const {
    return permission_.count(&type) != 0;
}

bool ModuleLocator::hasModule(const rt::ClassInfo& type) const {
    return MVCCharge::Instance().hasSingleton(type);
}

bool ModuleLocator::delModule(const rt::ClassInfo& type) {
    return MVCCharge::Instance().delSingleton(type);
}

} // namespace orvane
