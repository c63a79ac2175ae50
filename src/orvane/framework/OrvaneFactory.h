#pragma once
// The framework's static access point: the global event bus, the stage, the managers, and two
// calls that start a load in one line.
//
// The bus is made on first use and never replaced: it outlives game resets, and what listens on
// it stays until it is removed. The managers are those of the moment: one retired at a reset is
// rebuilt by its next use.

#include <optional>
#include <string>

#include "orvane/framework/assistant/loader/GBaseLoader.h"
#include "runtime/event/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace orvane {

class AssetUtil;
class EnterFrame;
class GLoader;
class GSoundManager;
class GTimerManager;
class GURLLoader;
class ModuleLocator;
class MouseDrag;

class OrvaneFactory {
public:
    OrvaneFactory() = delete;

    /// The application's stage, or none before the root's start-up.
    static rt::Stage* stage();
    static void setStage(rt::Stage* stage);

    static rt::EventDispatcher& GBC();
    static EnterFrame& enterFrame();
    static AssetUtil& assetUtil();
    static MouseDrag& mouseDrag();
    static GSoundManager& soundManager();
    static GTimerManager& timerManager();
    static ModuleLocator& moduleLocator();

    /// A new package loader with its version flag set, started with the address and callbacks.
    static rt::Ref<GLoader> LoadUI(const std::string& url, const rt::Listener& loaded = {},
                                   const rt::Listener& loading = {}, const rt::Listener& ioError = {},
                                   const rt::Listener& securityError = {}, bool startNow = false,
                                   bool useVersion = true);
    /// A new data loader started with the address and listeners; no format keeps the loader's.
    static rt::Ref<GURLLoader> LoadData(const std::string& url, const rt::Listener& complete = {},
                                        const rt::Listener& progress = {}, const rt::Listener& ioError = {},
                                        const rt::Listener& securityError = {},
                                        std::optional<GBaseLoader::Format> format = std::nullopt);
};

} // namespace orvane
