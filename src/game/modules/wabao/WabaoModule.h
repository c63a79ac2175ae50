#pragma once
// The treasure digging feature: loads the skin library "WABAO_UI" on its first start, names the
// window's layout and shows the digging window; later openings show it again.

#include "game/common/modules/QModule.h"

namespace game {

class WabaoWindow;

class WabaoModule : public QModule {
    RT_CLASS(WabaoModule, QModule, "game.modules.wabao")

public:
    static constexpr const char* FILE_ID = "WABAO_UI";

    rt::Weak<WabaoWindow> wabaoWindow;

    /// Always with the digging library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<WabaoModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
