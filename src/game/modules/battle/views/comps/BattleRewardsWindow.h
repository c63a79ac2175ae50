#pragma once
// The shared base of the battle windows that list the gifts of a battle, the result window and
// the beast cave's mid-run window: a modal window built from its layout at every show and centred
// on the screen, with its OK and cancel buttons, the paged row of gift cells and, under it, a line
// that says so when no gift was collected.

#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIButton.h"
#include "runtime/text/TextField.h"

namespace game {

class BattleModel;

class BattleRewardsWindow : public IOSWindow {
    RT_CLASS(BattleRewardsWindow, IOSWindow, "game.modules.battle.views.comps")

public:
    ~BattleRewardsWindow() override;

    rt::Ref<orvane::KUIButton> bnOK;
    rt::Ref<orvane::KUIButton> bnCancel;
    rt::Ref<orvane::ScrollPageList> listGifts;
    /// Shown in place of the cells when no gift was collected.
    rt::Ref<rt::TextField> txtNoGifts;
    rt::Weak<BattleModel> battleModel;

    static void declare(rt::Describer<BattleRewardsWindow>& d);

protected:
    /// One page of the gift row: how many cells, its width and the space between cells.
    struct GiftPage {
        int columns;
        int width;
        int xSpace;
    };

    explicit BattleRewardsWindow(GiftPage page);

    void initView() override;
    void onShow() override;
    void releaseView() override;

    /// Lists the gifts, an array of BattleDropItemVO, and says so when there are none.
    void showGifts(const rt::Value& gifts);
    /// Whether the click landed on the button while it is shown.
    static bool hits(const rt::Ref<orvane::KUIButton>& button, rt::MouseEvent& event);

private:
    void setUpGiftList();

    GiftPage m_giftPage;
};

} // namespace game
