#pragma once
// The shop window: two tabs, all goods and the goods bought with arena score, over a paged list
// of goods rows in two columns, and the buy button, which asks before it buys the row chosen. The
// window is built on its first show and kept, with its tab, while hidden; an opening that names a
// tab shows that tab, one that names none shows the tab of the last show.

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/assistant/components/TabCard.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class ShopModel;

class ShopWindow : public GWindow {
    RT_CLASS(ShopWindow, GWindow, "game.modules.shop.views")

public:
    static constexpr const char* LAYOUT = "KUI_ShopUI";
    /// The buy question and its title.
    static constexpr int LANG_ASK_BUY_TITLE = 890853;
    static constexpr int LANG_ASK_BUY = 890854;
    // The list: two columns of four rows a page, built six rows a frame.
    static constexpr int LIST_COLUMNS = 2;
    static constexpr int LIST_ROWS = 4;
    static constexpr int LIST_COLUMN_SPACE = 348;
    static constexpr int LIST_ROW_SPACE = 102;
    static constexpr int LIST_PAGE_HEIGHT = 408;
    static constexpr int LIST_ROWS_A_FRAME = 6;

    ShopWindow();

    rt::Ref<orvane::ScrollPageList> mcList;
    rt::Ref<orvane::TabCard> bnAll;
    rt::Ref<orvane::TabCard> bnScore;
    rt::Ref<rt::DisplayObject> btnBuy;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    /// Says that the tab has no goods, over its empty list.
    rt::Ref<rt::DisplayObject> txtEmpty;
    rt::Weak<ShopModel> shopModel;

    /// The index of the tab shown, TabCardGroup::NO_INDEX before the first show.
    int selectedTab() const { return tabs_ ? tabs_->selectedIndex() : orvane::TabCardGroup::NO_INDEX; }

    static void declare(rt::Describer<ShopWindow>& d);

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void build();
    void setUpList();
    void setUpTabs();
    void showTabOfOpening();
    void onTabChange(rt::Event& event);
    void askBuy();
    void onBuyAnswer(orvane::MsgBoxEvent& event);

    rt::Ref<orvane::TabCardGroup> tabs_;
};

} // namespace game
