#pragma once
// The bag window: the bag list with its tabs and buttons (GeneralBag) in the middle of the screen
// and the back button in the screen's top left corner. It stands beside the role property window
// and closes it when it hides. It also hands the answer of putting a piece on to the list and
// leads the bag's tutorial steps from the put-on answer to the way back to the hub.

#include "game/common/windows/GWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/kui/KUIButton.h"

namespace game {

class GeneralBag;
class RookieGuideModel;

class BagWindow : public GWindow {
    RT_CLASS(BagWindow, GWindow, "game.modules.bag.views")

public:
    static constexpr const char* LAYOUT = "KUI_BagUI";
    /// The guide step that points at the back button once a piece is worn.
    static constexpr const char* GUIDE_BACK_MAIN_UI = "backMainUI";

    BagWindow();

    rt::Weak<GeneralBag> mcBag;
    rt::Weak<RookieGuideModel> rookieModel;
    rt::Ref<orvane::KUIButton> bnQuitWindow;

    /// The answer of putting a piece on: the role record with the new worn pieces.
    void onExchangeResult(const rt::Ref<RoleVO>& role);

    /// Empties the list and closes the role property window beside it, then hides.
    void hide() override;

    static void declare(rt::Describer<BagWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;

private:
    void layOut();
    void leadGuideBackToHub();

    bool laidOut_ = false;
};

} // namespace game
