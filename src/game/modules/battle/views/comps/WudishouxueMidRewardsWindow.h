#pragma once
// The beast cave's window after its fifth wave: the gifts of the first five waves, already
// granted, and the choice to go on to the sixth wave or to leave.

#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIButton.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class BattleModel;

class WudishouxueMidRewardsWindow : public IOSWindow {
    RT_CLASS(WudishouxueMidRewardsWindow, IOSWindow, "game.modules.battle.views.comps")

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

    rt::Ref<orvane::KUIButton> bnOK;
    rt::Ref<orvane::KUIButton> bnCancel;
    rt::Ref<orvane::ScrollPageList> listGifts;
    rt::Weak<BattleModel> battleModel;

    static void declare(rt::Describer<WudishouxueMidRewardsWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void setUpGiftList();
    void goOn();
    void askToLeave();
    void onLeaveAnswer(orvane::MsgBoxEvent& event);
};

} // namespace game
