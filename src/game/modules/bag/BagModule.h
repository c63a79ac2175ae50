#pragma once
// The bag feature: loads the skin library "BAG_UI" on its first start, names the bag window's
// layout and shows the window; later openings show the window again. The window stands beside the
// role property window, which opens the module.

#include "game/common/modules/QModule.h"

namespace game {

class BagWindow;

class BagModule : public QModule {
    RT_CLASS(BagModule, QModule, "game.modules.bag")

public:
    static constexpr const char* FILE_ID = "BAG_UI";

    rt::Weak<BagWindow> bagWindow;

    /// Always with the bag library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// Shows the bag window; the parameter is handed on and not used.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<BagModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
