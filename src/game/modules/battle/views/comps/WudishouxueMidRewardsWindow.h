#pragma once
// The beast cave's window after its fifth wave: the gifts of the first five waves, already
// granted, and the choice to go on to the sixth wave or to leave.

#include "game/modules/battle/views/comps/BattleRewardsWindow.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class WudishouxueMidRewardsWindow : public BattleRewardsWindow {
    RT_CLASS(WudishouxueMidRewardsWindow, BattleRewardsWindow, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_WudishouxueMidRewardsUI";
    /// The gift list: one row of four.
    static constexpr int GIFT_COLUMNS = 4;
    static constexpr int GIFT_PAGE_WIDTH = 400;
    static constexpr int GIFT_X_SPACE = 100;
    /// Sent by the window when the player goes on to the next wave.
    static constexpr const char* CONTINUE_NEXT_LEVEL = "continueNextLevel";

    WudishouxueMidRewardsWindow();
    ~WudishouxueMidRewardsWindow() override;

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void goOn();
    void askToLeave();
    void onLeaveAnswer(orvane::MsgBoxEvent& event);
};

} // namespace game
