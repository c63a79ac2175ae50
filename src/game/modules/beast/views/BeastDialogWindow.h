#pragma once
// The base of the beast window's pop-ups (hatch, feed, evolve): a modal window drawn around its
// centre, which a click outside its area closes, working on what the beast window has chosen and
// asking the bag model to act on it.

#include "game/common/windows/IOSWindow.h"
#include "runtime/display/Rectangle.h"

namespace game {

class BagModel;
class BeastPaneWindow;

class BeastDialogWindow : public IOSWindow {
    RT_CLASS(BeastDialogWindow, IOSWindow, "game.modules.beast.views")

public:
    rt::Weak<BeastPaneWindow> beastPane;
    rt::Weak<BagModel> bagModel;

    static void declare(rt::Describer<BeastDialogWindow>& d);

protected:
    /// The area is around the window's centre; a click inside it keeps the window open.
    explicit BeastDialogWindow(const rt::Rectangle& keptArea);

    /// Centres the window: the module shows it uncentred, its layout is drawn around its centre.
    void onShow() override;
};

} // namespace game
