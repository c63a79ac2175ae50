#pragma once
// The bag list of the bag window: three tabs (everything, equipment, eggs and prop items) with the
// tab's count out of the bag's capacity, a button that puts the chosen piece on and one that sells
// the chosen record after a question. It is the registry's one bag list; the sale's answer reaches
// it through BagItemSaleCommond and the put-on answer through the bag window.

#include "game/modules/bag/views/BaseBag.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/TabCard.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "runtime/text/TextField.h"

namespace rt {
class MouseEvent;
}

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class MainModel;
class RookieGuideModel;

class GeneralBag : public BaseBag {
    RT_CLASS(GeneralBag, BaseBag, "game.modules.bag.views")

public:
    // The list: one column of four rows a page.
    static constexpr int ROWS = 4;
    static constexpr int ROW_SPACE = 100;
    static constexpr int PAGE_HEIGHT = 400;
    static constexpr int ITEMS_A_FRAME = 8;
    // The tabs' indexes.
    static constexpr int TAB_ALL = 0;
    static constexpr int TAB_EQUIPMENT = 1;
    static constexpr int TAB_OTHERS = 2;
    /// The sale question, filled with the price of the whole record, and its title.
    static constexpr int LANG_SELL_FIRST = 890003;
    static constexpr int LANG_SELL_TITLE = 890005;
    /// Put on, as the request's operation.
    static constexpr int OPERATION_PUT_ON = 1;
    // The tutorial's steps in the bag.
    static constexpr const char* GUIDE_CLICK_EQ_ITEM = "clickEqItem";
    static constexpr const char* GUIDE_CLICK_PUT_ON = "clickPutOn";

    rt::Ref<orvane::KUIButton> bnPutOn;
    rt::Ref<orvane::KUIButton> bnSale;
    rt::Ref<rt::TextField> txtCount;
    /// Over the list while the tab shown holds nothing.
    rt::Ref<rt::DisplayObject> txtNoItem;
    rt::Ref<orvane::TabCard> tabBn1;
    rt::Ref<orvane::TabCard> tabBn2;
    rt::Ref<orvane::TabCard> tabBn3;
    /// The pointer of the first guide step, moved onto the piece to put on.
    rt::Ref<orvane::KUIGuideTip> guideClickEqItem;
    rt::Weak<MainModel> mainModel;
    rt::Weak<RookieGuideModel> rookieModel;

    /// The tab group, made with the skin; null without one.
    orvane::TabCardGroup* tabCardG() const { return tabCardG_.get(); }

    /// Starts on the first tab with a fresh list, and points the guide at the list.
    void show() override;
    void hide() override;

    /// The answer of putting the chosen piece on: moves the worn marks, drops the choice and makes
    /// the answer the current role.
    void onExchangeResult(const rt::Ref<RoleVO>& role);
    /// The answer of a sale: the sold item leaves the list and the one that moves into its place
    /// is chosen.
    void onSaleBack(const rt::Ref<ItemSaleResultVO>& sold);

    /// "n/100": the count of the tab on show out of the bag's capacity.
    static std::string countText(int count);

    void dispose() override;

    static void declare(rt::Describer<GeneralBag>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _showType(int kind = KIND_ALL) override;

private:
    void setUpList();
    void setUpTabs();
    void listenToButtons(bool on);
    void onTabChanged(rt::Event& event);
    static int kindOfTab(int index);
    void showCount();
    void onPutOnClick(rt::MouseEvent& event);
    void onSaleClick(rt::MouseEvent& event);
    void putOn();
    void askToSell();
    void onSaleAnswer(orvane::MsgBoxEvent& event);
    void markWorn(const rt::Ref<EquipmentVO>& piece, bool worn);
    void redrawItemOf(int pieceId, const rt::Ref<EquipmentVO>& piece);
    rt::Ref<EquipmentVO> bagPieceOf(int pieceId) const;
    void removeSoldItem(const rt::Ref<BaseBagItem>& item);
    void onItemsComplete(orvane::CompEvent& event);
    /// The tutorial's pointer goes to the first piece that could be put on, once it is drawn.
    void pointGuideAtPiece();
    bool listDrawn() const;
    bool bagGuidePassed() const;

    /// The record that the open sale question is about.
    rt::Ref<BagItemVO> m_saleRecord;
    bool guideWaitsForList_ = false;
    rt::Ref<orvane::TabCardGroup> tabCardG_;
};

} // namespace game
