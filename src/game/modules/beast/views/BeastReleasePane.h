#pragma once
// What a release gave, on the message-box layer over a dark backdrop: the gained items in one
// centred row, and OK, which takes the pane away.

#include "game/service/vo/BeastVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIButton.h"
#include "runtime/text/TextField.h"

namespace game {

class BeastReleasePane : public orvane::BaseComponent {
    RT_CLASS(BeastReleasePane, orvane::BaseComponent, "game.modules.beast.views")

public:
    // The gifts' row: up to three items, 120 px apart, in a page 415 px wide.
    static constexpr int GIFT_COLUMNS = 3;
    static constexpr int GIFT_SPACE = 120;
    static constexpr int GIFT_PAGE_WIDTH = 415;

    rt::Ref<rt::TextField> txtName;
    rt::Ref<orvane::ScrollPageList> listGift;
    rt::Ref<orvane::KUIButton> bnOK;

    /// Puts the pane on the message-box layer with the gains of the answer.
    void show(const rt::Ref<BeastReleaseResultVO>& result);
    /// Empties the list and takes the pane off the layer.
    void close();

    /// Where the gift of that index stands in a row of that many gifts.
    static double giftX(int index, int count);

    static void declare(rt::Describer<BeastReleasePane>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void setUpList();

    int giftCount_ = 0;
};

} // namespace game
