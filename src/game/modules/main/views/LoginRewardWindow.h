#pragma once
// The login reward window: every daily login gift in a grid of six by three, the claimed ones
// covered; a tap on the gift of the day claims it once it is due. The grid redraws whenever the
// gift to claim changes.

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace orvane {
class CompEvent;
}

namespace game {

class MainModel;
class CLoginGiftsDBModel;

class LoginRewardWindow : public GWindow {
    RT_CLASS(LoginRewardWindow, GWindow, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_LoginRewardWindowUI";
    // The grid: six columns by three rows, eight cells built a frame.
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 3;
    static constexpr int COLUMN_SPACE = 96;
    static constexpr int ROW_SPACE = 117;
    static constexpr int PAGE_HEIGHT = 351;
    static constexpr int CELLS_A_FRAME = 8;
    /// A time of the next gift before this year means the gift is due.
    static constexpr int FIRST_YEAR = 2014;

    LoginRewardWindow();

    rt::Ref<orvane::ScrollPageList> listReward;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<CLoginGiftsDBModel> loginGiftDB;
    rt::Weak<MainModel> mainModel;

    /// Whether the gift to claim can be claimed now: no time, a time before 2014, or a time
    /// earlier than the server's clock.
    static bool isGiftDue(const MainModel& model);

    /// Bound to the gift to claim: redraws every cell.
    void onChangeData();

    static void declare(rt::Describer<LoginRewardWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;

private:
    void layOut();
    void redrawCells();
    void onCellClick(orvane::CompEvent& event);

    bool laidOut_ = false;
};

} // namespace game
