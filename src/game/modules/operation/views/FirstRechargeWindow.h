#pragma once
// The first-recharge gift: what the gift holds and the claim button. The server decides whether
// the account may claim it (it must have recharged, and claims once); the window never offers a
// payment. The claim button stays active after a claim, and a second claim is the server's to
// refuse.

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace game {

class OperationModel;

class FirstRechargeWindow : public GWindow {
    RT_CLASS(FirstRechargeWindow, GWindow, "game.modules.operation.views")

public:
    static constexpr const char* LAYOUT = "KUI_FirstRechargeWindowUI";
    static constexpr int GIFT_COLUMNS = 4;
    static constexpr int GIFT_PAGE_WIDTH = 420;
    static constexpr int GIFT_PAGE_HEIGHT = 96;
    static constexpr int GIFT_SPACE = 105;

    FirstRechargeWindow();

    rt::Ref<rt::DisplayObject> bnGetReward;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    /// What the gift holds, as {cid, qty}.
    rt::Ref<orvane::ScrollPageList> listGift;
    rt::Weak<OperationModel> operationModel;

    /// What the first-recharge gift holds, as the server gives it.
    static rt::Value giftShown();

    static void declare(rt::Describer<FirstRechargeWindow>& d);

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void build();

    bool built_ = false;
};

} // namespace game
