#pragma once
// A feature of the game (login, the hub, the bag, a battle mode) that loads its own package on
// first use and then opens its windows. A module is a registry singleton built only through the
// ModuleLocator. Its start-up loads the package once and reports the load by events:
// onModuleAssetStartLoad, any number of onModuleAssetLoading, onModuleAssetLoaded, then
// onModuleStartUp; a module without a package starts at once. A load that fails is reported by
// onModuleAssetLoadFailed, and the module may then be started again.
//
// It also reaches the global bus, through which modules tell each other what happened.

#include <string>

#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/mvc/MVCObject.h"

namespace orvane {

class ModuleLocator;

class Module : public MVCObject {
    RT_CLASS(Module, MVCObject, "orvane.framework")

public:
    bool isLoaded() const { return loaded_; }
    bool isStarted() const { return started_; }

    /// Loads the package at the address, or starts at once without one. Throws Error when the
    /// module is started already.
    virtual void startUp(const std::string& packageUrl = {});

    void sendEvent(const std::string& type, const rt::Value& data = nullptr);
    void sendGBCEvent(const std::string& type, const std::string& sender = {},
                      const rt::Value& data = nullptr);
    /// Strong unless asked otherwise: the bus outlives resets, and so do its listeners.
    bool addGBCEvent(const std::string& type, const rt::Listener& listener, int priority = 0,
                     bool weak = false);
    bool hasGBCEvent(const std::string& type) const;
    void removeGBCEvent(const std::string& type, const rt::Listener& listener);

    /// Stops a load under way, marks the module not started and lets the registry forget it.
    void dispose() override;

protected:
    /// Refuses a construction that the locator did not ask for.
    void created() override;
    ModuleLocator& modelLocator() const;
    /// Marks the module started and loaded and reports onModuleStartUp. Subclasses call the base
    /// first, then register their window skins and open their primary window.
    virtual void doStartUp();
    virtual void onAssetLoading(rt::Event& event);
    virtual void onAssetLoaded(rt::Event& event);
    virtual void onIOError(rt::Event& event);
    virtual void onSecurityError(rt::Event& event);

    bool loaded_ = false;
    bool started_ = false;

private:
    void releaseLoader();
    void loadFailed(rt::Event& event);

    rt::Ref<GLoader> loader_;
    std::string packageUrl_;
};

} // namespace orvane
