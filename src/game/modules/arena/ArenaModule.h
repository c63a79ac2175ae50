#pragma once
// The arena feature: loads the skin library "ARENA_UI" on its first start, names the arena
// window's layout and shows the window. The opening's parameter says whether the standings are
// fetched again (true, from the hub) or those held are shown (false, after a ranked battle).

#include "game/common/modules/QModule.h"

namespace game {

class ArenaWindow;

class ArenaModule : public QModule {
    RT_CLASS(ArenaModule, QModule, "game.modules.arena")

public:
    static constexpr const char* FILE_ID = "ARENA_UI";

    rt::Weak<ArenaWindow> arenaWindow;

    /// Always with the arena library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The arena window, not centred, with the opening's parameter.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<ArenaModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
