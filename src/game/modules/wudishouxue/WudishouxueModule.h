#pragma once
// The beast cave feature: loads the skin library "WUDISHOUXUE_UI" on its first start, names the
// cave window's layout and shows the window; later openings, and the end of every cave battle,
// show it again.

#include "game/common/modules/QModule.h"

namespace game {

class WudishouxueWindow;

class WudishouxueModule : public QModule {
    RT_CLASS(WudishouxueModule, QModule, "game.modules.wudishouxue")

public:
    static constexpr const char* FILE_ID = "WUDISHOUXUE_UI";

    rt::Weak<WudishouxueWindow> wudiWindow;

    /// Always with the cave's library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The cave window; no opening passes a parameter.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<WudishouxueModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
