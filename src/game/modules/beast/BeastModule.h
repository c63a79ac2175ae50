#pragma once
// The beast feature: loads the skin library "BEAST_UI" on its first start, names the layouts of
// its four windows (the beast window, and the feed, evolve and hatch windows that act on its
// selection) and shows the window that the parameter names. It keeps no model: beasts are the
// role's, eggs the bag's.

#include "game/common/modules/QModule.h"

namespace game {

class BeastEvolvePane;
class BeastFeedWindow;
class BeastHatchPane;
class BeastPaneWindow;

class BeastModule : public QModule {
    RT_CLASS(BeastModule, QModule, "game.modules.beast")

public:
    static constexpr const char* FILE_ID = "BEAST_UI";

    // The windows that a parameter names.
    static constexpr int BEAST_PANE = 11;
    static constexpr int FEED_WIN = 12;
    static constexpr int EVOLVE_WIN = 13;
    static constexpr int HATCH_WIN = 14;

    rt::Weak<BeastPaneWindow> beastPane;
    rt::Weak<BeastFeedWindow> feedWindow;
    rt::Weak<BeastEvolvePane> evolvePane;
    rt::Weak<BeastHatchPane> hatchPane;

    /// Always with the beast library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The window of the id that the parameter holds; any other parameter shows nothing.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<BeastModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
