#pragma once
// The feed window: the selected beast with its level, the properties it will have one level up
// and its experience, the bag's unworn pieces to pick as its meal, how many are picked and the
// experience they give, and OK, which asks the server to feed them and closes the window. A meal
// that would carry the beast past the level where it must evolve is refused with an alert.

#include <string>
#include <vector>

#include "game/common/components/HeldIcon.h"
#include "game/modules/beast/views/BeastDialogWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class KUIGuideTip;
} // namespace orvane

namespace game {

class CBeastQualityExperienceLevelRuleDBModel;
class CUnitDBModel;
class ExpBarView;
class RookieGuideModel;

class BeastFeedWindow : public BeastDialogWindow {
    RT_CLASS(BeastFeedWindow, BeastDialogWindow, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastFeedWinUI";
    /// The bag's row drawn again in the beast library, which is loaded whenever this window shows.
    static constexpr const char* ITEM_LAYOUT = "KUI_BeastFeedItemUI";
    // The list: one column of four rows a page, eight rows built a frame.
    static constexpr int LIST_ROWS = 4;
    static constexpr int LIST_ROW_SPACE = 100;
    static constexpr int LIST_PAGE_HEIGHT = 400;
    static constexpr int LIST_ITEMS_PER_FRAME = 8;
    /// How long the list takes to scroll one row on after a pick, in seconds.
    static constexpr double SCROLL_SECONDS = 0.3;
    /// The experience bar's filling: 198 px long, 10 px high, from 0 px.
    static constexpr int BAR_WIDTH = 198;
    static constexpr int BAR_HEIGHT = 10;
    static constexpr int BAR_OFFSET = 0;
    /// A beast must evolve at ten levels a quality.
    static constexpr int LEVELS_PER_QUALITY = 10;
    static constexpr int TOP_LEVEL = 50;

    // Language ids.
    static constexpr int LANG_NOTHING_PICKED = 890056;
    static constexpr int LANG_OVERFLOW = 890673;
    static constexpr int LANG_IMPORTANT = 890023;

    // Guide steps.
    static constexpr const char* GUIDE_SELECT_EQ_ITEM = "selecteEqItem";
    static constexpr const char* GUIDE_CLICK_FEED = "clickFeed";

    // The area around the window's centre where a click does not close it.
    static constexpr double AREA_X = -418;
    static constexpr double AREA_Y = -210;
    static constexpr double AREA_WIDTH = 836;
    static constexpr double AREA_HEIGHT = 499;

    BeastFeedWindow();

    rt::Ref<orvane::KUIBmpMC> mcIconBG;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtAttP;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtDefense;
    rt::Ref<rt::TextField> txtAgility;
    rt::Ref<rt::TextField> txtCrit;
    rt::Ref<rt::DisplayObject> mcBar;
    rt::Ref<rt::TextField> txtExp;
    rt::Ref<rt::TextField> txtQty;
    rt::Ref<rt::TextField> txtAddExp;
    rt::Ref<orvane::ScrollPageList> listEquipment;
    rt::Ref<rt::DisplayObject> btnOK;
    rt::Ref<rt::DisplayObject> bnClose;
    /// The note over an empty list.
    rt::Ref<rt::DisplayObject> txtNoPiece;
    rt::Ref<orvane::KUIGuideTip> guideSelecteEqItem;

    rt::Weak<CUnitDBModel> unitDB;
    rt::Weak<CBeastQualityExperienceLevelRuleDBModel> expRuleDB;
    rt::Weak<RookieGuideModel> rookieGuideModel;

    /// A row picked a piece, or dropped one.
    void addEqID(int id);
    void removeEqID(int id);

    /// The beast shown, or null.
    const rt::Ref<UnitVO>& beast() const { return beast_; }
    /// The picked piece ids, in the order of picking.
    const std::vector<int>& picks() const { return picks_; }
    const rt::Ref<ExpBarView>& expBar() const { return bar_; }

    /// Whether the beast would pass the level where it must evolve with that much more
    /// experience. A level's row of the experience table is the running total that ends it.
    bool overflows(const UnitVO& beast, int addedExp) const;

    void hide() override;
    void dispose() override;

    static void declare(rt::Describer<BeastFeedWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void setUpList();
    void drawBeast(const UnitVO& beast);
    void drawStats(const UnitVO& beast);
    void drawExp(const UnitVO& beast);
    void drawIcon(const std::string& icon);
    void fillList();
    void showPicks();
    void alertOverflow();
    void scrollOneRow();
    void stopScroll();
    void onFeedClick();
    bool guideCompleted() const;
    /// Once the list has drawn its rows, lays the pointer on the row to feed.
    void pointGuideAtPiece(orvane::CompEvent& event);
    /// The running total that ends the level; 0 below level 1.
    int totalAtEnd(int level) const;

    rt::Ref<ExpBarView> bar_;
    HeldIcon icon_;
    rt::Ref<rt::Tween> scrollTween_;
    rt::Ref<UnitVO> beast_;
    std::vector<int> picks_;
    int pickedExp_ = 0;
    bool guideWaitsForList_ = false;
};

} // namespace game
