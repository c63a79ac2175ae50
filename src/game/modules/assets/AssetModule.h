#pragma once
// The module of loading: started by PreloadCommand, it runs the preloading of the start-up road
// and puts the loading events of the global bus (sent by loaders and by modules that load their
// libraries) through to the one loading panel.

#include "game/modules/assets/models/AssetModel.h"
#include "game/modules/assets/models/PreloadModel.h"
#include "game/modules/assets/views/LoadingPanel.h"
#include "orvane/framework/Module.h"

namespace game {

class AssetModule : public orvane::Module {
    RT_CLASS(AssetModule, orvane::Module, "game.modules.assets")

public:
    rt::Weak<PreloadModel> preloadModel;
    rt::Weak<LoadingPanel> loadingPanel;
    rt::Weak<AssetModel> assetModel;

    void dispose() override;

    static void declare(rt::Describer<AssetModule>& d);

protected:
    /// Subscribes the loading events, then starts the preloading.
    void doStartUp() override;

private:
    void onShowLoadingPane(rt::Event& event);
    void onSetLoadingProgress(rt::Event& event);
    void onHideLoadingPane(rt::Event& event);
    void listenToLoads();
    void stopListeningToLoads();
};

} // namespace game
