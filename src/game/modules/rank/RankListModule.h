#pragma once
// The rank lists: loads the skin library "RANKLIST_UI" on its first start, names the rank
// window's layout and shows the window; later openings show it again.

#include "game/common/modules/QModule.h"

namespace game {

class RankListWindow;

class RankListModule : public QModule {
    RT_CLASS(RankListModule, QModule, "game.modules.rank")

public:
    static constexpr const char* FILE_ID = "RANKLIST_UI";

    rt::Weak<RankListWindow> rankListWindow;

    /// Always with the rank library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The rank window; the parameter is not used.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<RankListModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
