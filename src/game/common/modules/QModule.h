#pragma once
// The game's module: a framework module tied to one skin library of the configuration, named by
// its file id. While the library loads, the loading panel of the module's kind shows its
// progress (through the loading events of the global bus); once it has loaded, the module shows
// its primary window. A library that fails to load is told to the player, who may try again.
//
// A module overrides startUp() (to start with its own file id, or none), doStartUp() (the base
// first, then registerKUI() for each window, then showPrimaryWin(prevData())) and
// showPrimaryWin() (which window for which parameter).

#include <string>

#include "game/modules/assets/vo/LoadingVO.h"
#include "orvane/framework/Module.h"

namespace game {

class ConfigModel;
class ConfigFileVO;

class QModule : public orvane::Module {
    RT_CLASS(QModule, orvane::Module, "game.common.modules")

public:
    void setLoadingPanelType(std::string type) { loadingPanelType_ = std::move(type); }

    /// The parameter kept for the first primary window; reading it clears it.
    rt::Value prevData();
    void setPrevData(rt::Value data) { prevData_ = std::move(data); }

    /// Starts the module with the library of that file id, or at once without one. Throws Error
    /// for an id that the configuration does not list.
    void startUp(const std::string& fileId = {}) override;
    /// Shows the module's main window for the parameter; nothing here.
    virtual void showPrimaryWin(const rt::Value& param = nullptr);

    void dispose() override;

    static void declare(rt::Describer<QModule>& d);

protected:
    rt::Weak<ConfigModel> configModel;

    void showLoadingPane(const rt::Ref<ConfigFileVO>& entry);
    void onAssetLoading(rt::Event& event) override;
    void showLoadingProgress(double loaded, double total);
    void onAssetLoaded(rt::Event& event) override;
    void hideLoadingPane();
    void onIOError(rt::Event& event) override;
    void onSecurityError(rt::Event& event) override;

private:
    /// The panel comes down and the player is told which file failed, with a way to try again.
    void loadFailed(const std::string& reason);
    void retry();

    std::string loadingPanelType_;
    rt::Value prevData_;
    rt::Ref<LoadingVO> loading_;
    std::string fileId_;
    std::string url_;
};

} // namespace game
