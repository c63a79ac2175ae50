/*
 * Gives the framework one place from which to reach its process-wide objects: the stage, the
 * global event bus and the singleton managers, whose accessors forward to their own Instance(). It
 * also makes a new loader for each request. The only state held here is the stage slot and the
 * bus.
 */
#include "orvane/framework/OrvaneFactory.h"

#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "runtime/display/Stage.h"

namespace orvane {
namespace {

// The reference is weak, so publishing the stage does not keep it alive, and stage() yields null
// before setStage() and after the stage is gone. The slot itself is never deleted, so it can still
// be read while other statics are destroyed at exit.
rt::Weak<rt::Stage>& stageSlot() {
    static auto* slot = new rt::Weak<rt::Stage>();
    return *slot;
}

} // namespace

rt::Stage* OrvaneFactory::stage() {
    return stageSlot().get();
}

void OrvaneFactory::setStage(rt::Stage* stage) {
    stageSlot() = stage;
}

rt::EventDispatcher& OrvaneFactory::GBC() {
    // Never freed: the bus lives for the whole process.
    static auto* bus = new rt::Ref<rt::EventDispatcher>(rt::make<rt::EventDispatcher>());
    return **bus;
}

EnterFrame& OrvaneFactory::enterFrame() {
    return EnterFrame::Instance();
}

AssetUtil& OrvaneFactory::assetUtil() {
    return AssetUtil::Instance();
}

MouseDrag& OrvaneFactory::mouseDrag() {
    return MouseDrag::Instance();
}

GSoundManager& OrvaneFactory::soundManager() {
    return GSoundManager::Instance();
}

GTimerManager& OrvaneFactory::timerManager() {
    return GTimerManager::Instance();
}

ModuleLocator& OrvaneFactory::moduleLocator() {
    return ModuleLocator::Instance();
}

rt::Ref<GLoader> OrvaneFactory::LoadUI(const std::string& url, const rt::Listener& loaded,
                                       const rt::Listener& loading, const rt::Listener& ioError,
                                       const rt::Listener& securityError, bool startNow, bool useVersion) {
    auto loader = rt::make<GLoader>();
    // Has to come before LoadUI(), which may begin the request at once when startNow is set.
    loader->setUserVersion(useVersion);
    loader->LoadUI(url, loaded, loading, ioError, securityError, startNow);
    // The factory keeps no reference of its own; the one returned here belongs to the caller.
    return loader;
}

rt::Ref<GURLLoader> OrvaneFactory::LoadData(const std::string& url, const rt::Listener& complete,
                                            const rt::Listener& progress, const rt::Listener& ioError,
                                            const rt::Listener& securityError,
                                            std::optional<GBaseLoader::Format> format) {
    auto loader = rt::make<GURLLoader>();
    loader->LoadData(url, complete, progress, ioError, securityError, format);
    return loader;
}

} // namespace orvane
