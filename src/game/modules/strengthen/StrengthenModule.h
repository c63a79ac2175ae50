#pragma once
// The strengthening feature: loads the skin library "STRENGTHEN_UI" on its first start, names the
// window's layout and shows the strengthening window; later openings show it again.

#include "game/common/modules/QModule.h"

namespace game {

class StrengthenWindow;

class StrengthenModule : public QModule {
    RT_CLASS(StrengthenModule, QModule, "game.modules.strengthen")

public:
    static constexpr const char* FILE_ID = "STRENGTHEN_UI";

    rt::Weak<StrengthenWindow> strengthen;

    /// Always with the strengthening library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The window does not use the parameter.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<StrengthenModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
