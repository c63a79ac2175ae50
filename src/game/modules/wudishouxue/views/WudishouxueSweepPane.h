#pragma once
// The gains of a sweep, over a dark backdrop that covers the screen: the items in one row of
// icons with their quantities, and the coins. Its button empties the row and takes the pane out of
// the window until the next sweep.

#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "runtime/text/TextField.h"

namespace game {

class WudishouxueSweepPane : public orvane::BaseComponent {
    RT_CLASS(WudishouxueSweepPane, orvane::BaseComponent, "game.modules.wudishouxue.views")

public:
    /// The gift row: seven icons a page.
    static constexpr int GIFT_COLUMNS = 7;
    static constexpr int GIFT_PAGE_WIDTH = 700;
    static constexpr int GIFT_X_SPACE = 95;

    rt::Ref<orvane::ScrollPageList> listGifts;
    rt::Ref<rt::TextField> txtExps;
    rt::Ref<rt::TextField> txtCoins;
    rt::Ref<rt::DisplayObject> bnOK;

    /// Shows the gains.
    void show(const rt::Ref<GetThingsVO>& gains);
    /// Empties the row and leaves the window.
    void close();

    static void declare(rt::Describer<WudishouxueSweepPane>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    void addBackdrop();
    void setUpList();

    rt::Ref<rt::Sprite> backdrop_;
};

} // namespace game
