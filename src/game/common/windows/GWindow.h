#pragma once
// The window of a game screen. Two rules tie it to the hub: an exclusive window hides every other
// shown game window when it shows, and four link flags name the parts of the hub (main menus,
// city, top bar, avatar bar) that stay hidden while the window is shown. The shown windows are
// kept in one list, with a counter per flag of the windows in it that carry the flag.

#include <vector>

#include "game/common/windows/IOSWindow.h"

namespace game {

class GWindow : public IOSWindow {
    RT_CLASS(GWindow, IOSWindow, "game.common.windows")

public:
    explicit GWindow(bool modal = false, bool exclusive = true, bool linkedMainMenus = false,
                     bool linkedCity = false, bool linkedTopBar = false, bool linkedAvatar = false);

    /// Whether showing it hides every other shown game window.
    bool exclusive;

    bool linkedMainMenus() const { return linkedMainMenus_; }
    bool linkedCity() const { return linkedCity_; }
    bool linkedTopBar() const { return linkedTopBar_; }
    bool linkedAvatar() const { return linkedAvatar_; }

    /// Remembered, and applied again at every show.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled);

    void show(bool center, const rt::Value& data = nullptr) override;
    void hide() override;
    /// As hide(), without asking the hub to re-check.
    void hideWithOutCheckingLink();
    void dispose() override;

    static int linkedMainMenusCounts() { return mainMenusCount_; }
    static int linkedCityCounts() { return cityCount_; }
    static int linkedTopBarCounts() { return topBarCount_; }
    static int linkedAvatarCounts() { return avatarCount_; }
    /// The shown game windows, in the order they showed.
    static std::vector<rt::Ref<GWindow>> shownWindows();
    /// Forgets every shown window; a reset calls it once the registry has disposed them.
    static void clearAll();

private:
    void registerShown();
    /// Answers whether the window was in the list.
    bool unregisterShown();
    void count(int step);
    void askHubToRecheck();

    static std::vector<rt::Weak<GWindow>>& list();
    static int mainMenusCount_;
    static int cityCount_;
    static int topBarCount_;
    static int avatarCount_;

    bool linkedMainMenus_;
    bool linkedCity_;
    bool linkedTopBar_;
    bool linkedAvatar_;
    bool mouseChildren_ = true;
    bool disposing_ = false;
};

} // namespace game
