/*
 * Runs a module's start-up as a chain of loader callbacks and events. startUp() either finishes at
 * once or hands the package to a loader; success passes through onAssetLoaded() to doStartUp(),
 * while both kinds of failure meet in loadFailed(), which makes the module startable again.
 * started_ holds from the request on, loaded_ only from the package's arrival. Messages between
 * modules go over the global bus instead of the module's own listeners.
 */
#include "orvane/framework/Module.h"

#include <exception>

#include "orvane/framework/Error.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/events/GBCEvent.h"
#include "orvane/framework/events/OrvaneEvent.h"
#include "runtime/core/Log.h"
#include "runtime/load/ProgressEvent.h"

namespace orvane {

// The permission exists only while ModuleLocator::fetchModule() is building this class, so a
// direct construction throws here, as does a second one while an instance is registered.
void Module::created() {
    MVCObject::created();
    const rt::ClassInfo& own = definition();
    if (!ModuleLocator::Instance().checkPermission(own) || mvcCharge().hasSingleton(own))
        throw Error("模块不能被构造，请调用ModuleLocator.Instance.fetchModule方法!");
}

ModuleLocator& Module::modelLocator() const {
    return ModuleLocator::Instance();
}

void Module::startUp(const std::string& packageUrl) {
    if (started_)
        throw Error("不能调用startUp(),本模块已经启动!");
    // Set before the load begins, so that a second startUp() during the load throws instead of
    // replacing the loader.
    started_ = true;
    if (packageUrl.empty()) {
        doStartUp();
        return;
    }
    rt::log("开始加载模块:", packageUrl);
    packageUrl_ = packageUrl;
    sendEvent(OrvaneEvent::MODUEL_ASSET_START_LOAD);
    loader_ = rt::make<GLoader>();
    loader_->LoadUI(packageUrl, rt::listener(this, &Module::onAssetLoaded),
                    rt::listener(this, &Module::onAssetLoading), rt::listener(this, &Module::onIOError),
                    rt::listener(this, &Module::onSecurityError));
}

void Module::doStartUp() {
    started_ = true;
    loaded_ = true;
    sendEvent(OrvaneEvent::MODUEL_START_UP);
}

// With 512 of 2048 bytes loaded the event carries 0.25; an event of another type is dropped.
void Module::onAssetLoading(rt::Event& event) {
    auto* progress = dynamic_cast<rt::ProgressEvent*>(&event);
    if (!progress)
        return;
    // A total of 0 gives a fraction that is not a finite number; it is sent all the same.
    sendEvent(OrvaneEvent::MODULE_ASSET_LOADING,
              static_cast<double>(progress->bytesLoaded()) / static_cast<double>(progress->bytesTotal()));
}

void Module::onAssetLoaded(rt::Event&) {
    rt::log("模块加载完毕:", packageUrl_);
    loaded_ = true;
    releaseLoader();
    sendEvent(OrvaneEvent::MODULE_ASSET_LOADED);
    doStartUp();
}

void Module::onIOError(rt::Event& event) {
    rt::log("模块加载IOError:", event.describe());
    loadFailed(event);
}

void Module::onSecurityError(rt::Event& event) {
    rt::log("模块加载SecurityError:", event.describe());
    loadFailed(event);
}

void Module::loadFailed(rt::Event&) {
    // A module whose package did not come would otherwise stay started and never loaded: no
    // window of it could open until the next reset.
    releaseLoader();
    // Cleared before the event goes out, so that a listener may call startUp() again from inside
    // its handler.
    started_ = false;
    sendEvent(OrvaneEvent::MODULE_ASSET_LOAD_FAILED, packageUrl_);
}

void Module::releaseLoader() {
    if (!loader_)
        return;
    // The local reference holds the loader until close() has returned. A standard exception from
    // close() is swallowed, so that the caller's remaining steps still run.
    rt::Ref<GLoader> loader = std::move(loader_);
    try {
        loader->close();
    } catch (const std::exception&) {
    }
}

void Module::sendEvent(const std::string& type, const rt::Value& data) {
    dispatchEvent(rt::make<OrvaneEvent>(type, data));
}

void Module::sendGBCEvent(const std::string& type, const std::string& sender, const rt::Value& data) {
    OrvaneFactory::GBC().dispatchEvent(rt::make<GBCEvent>(type, sender, data));
}

bool Module::addGBCEvent(const std::string& type, const rt::Listener& listener, int priority, bool weak) {
    return OrvaneFactory::GBC().addEventListener(type, listener, false, priority, weak);
}

bool Module::hasGBCEvent(const std::string& type) const {
    return OrvaneFactory::GBC().hasEventListener(type);
}

void Module::removeGBCEvent(const std::string& type, const rt::Listener& listener) {
    OrvaneFactory::GBC().removeEventListener(type, listener);
}

void Module::dispose() {
    // Leaving the registry may drop the last other reference, so this one keeps the object alive
    // until the base dispose() has returned.
    rt::Ref<Module> keep(this);
    releaseLoader();
    started_ = false;
    if (MVCCharge::exists())
        modelLocator().delModule(definition());
    MVCObject::dispose();
}

} // namespace orvane
