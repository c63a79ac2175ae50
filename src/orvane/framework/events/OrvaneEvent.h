#pragma once
// The event of a module's life (its start and the load of its package) and of the guide tips'
// comings and goings on the stage.

#include "orvane/mvc/MVCEvent.h"

namespace orvane {

class OrvaneEvent : public MVCEvent {
public:
    static constexpr const char* MODUEL_START_UP = "onModuleStartUp";
    static constexpr const char* MODUEL_ASSET_START_LOAD = "onModuleAssetStartLoad";
    /// Data: the loaded fraction of the package.
    static constexpr const char* MODULE_ASSET_LOADING = "onModuleAssetLoading";
    static constexpr const char* MODULE_ASSET_LOADED = "onModuleAssetLoaded";
    /// Data: the package's address. The module may be started again.
    static constexpr const char* MODULE_ASSET_LOAD_FAILED = "onModuleAssetLoadFailed";
    /// Data: the guide tip.
    static constexpr const char* GUIDE_TIP_ADDED_TO_STAGE = "onGuideTipAddedToStage";
    static constexpr const char* GUIDE_TIP_REMOVED_FROM_STAGE = "onGuideTipRemovedFromStage";

    explicit OrvaneEvent(std::string type, rt::Value data = nullptr, bool bubbles = false,
                         bool cancelable = false);

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;
};

} // namespace orvane
