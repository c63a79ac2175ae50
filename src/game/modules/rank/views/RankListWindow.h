#pragma once
// The rank window: four kind tabs (gold, level, fighting strength, arena) and two view tabs (the
// rows around the player, the top ten) over a paged list of rank rows. Choosing a kind always
// lands on the rows around the player; a kind whose rows are not loaded is fetched, and the list
// shows it when it arrives. The arena kind needs a role of level 10: below that the window goes
// back to the kind shown before and says so. The window is built on its first show and kept with
// its kind; each show fetches the rows around the player again.

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/assistant/components/TabCard.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"

namespace game {

class MainModel;
class RankListModel;

class RankListWindow : public GWindow {
    RT_CLASS(RankListWindow, GWindow, "game.modules.rank.views")

public:
    static constexpr const char* LAYOUT = "KUI_RankWindowUI";
    /// The kind tabs' indexes are the kinds less one.
    static constexpr int KIND_GOLD = 0;
    static constexpr int KIND_LEVEL = 1;
    static constexpr int KIND_FIGHTING = 2;
    static constexpr int KIND_ARENA = 3;
    static constexpr int VIEW_MY_RANK = 0;
    static constexpr int VIEW_TOP = 1;
    /// The arena kind's level, and the alert that a lower role gets.
    static constexpr int ARENA_LEVEL = 10;
    static constexpr int LANG_LEVEL_NEEDED = 890675;
    static constexpr int LANG_LEVEL_NEEDED_TITLE = 890674;
    // The list: one column of four rows a page, 110 px apart.
    static constexpr int LIST_COLUMNS = 1;
    static constexpr int LIST_ROWS = 4;
    static constexpr int LIST_ROW_SPACE = 110;
    static constexpr int LIST_PAGE_HEIGHT = 440;
    static constexpr int LIST_ROWS_A_FRAME = 4;

    RankListWindow();

    rt::Ref<orvane::ScrollPageList> listRank;
    rt::Ref<orvane::TabCard> bnGold;
    rt::Ref<orvane::TabCard> bnLevel;
    rt::Ref<orvane::TabCard> bnAttack;
    rt::Ref<orvane::TabCard> bnArena;
    rt::Ref<orvane::TabCard> bnMyRank;
    rt::Ref<orvane::TabCard> bnTop;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<RankListModel> rankListModel;
    rt::Weak<MainModel> mainModel;

    /// A ranking has arrived: the list shows the kind and view chosen now. Nothing while hidden.
    void dataReceived();
    /// Drops the rows around the player of every kind, then hides.
    void hide() override;

    /// The kind tab and view tab chosen, TabCardGroup::NO_INDEX before the first show.
    int selectedKind() const {
        return kindTabs_ ? kindTabs_->selectedIndex() : orvane::TabCardGroup::NO_INDEX;
    }
    int selectedView() const {
        return viewTabs_ ? viewTabs_->selectedIndex() : orvane::TabCardGroup::NO_INDEX;
    }

    static void declare(rt::Describer<RankListWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;

private:
    void build();
    void setUpList();
    void setUpTabs();
    void onKindChange(rt::Event& event);
    void onViewChange(rt::Event& event);
    void changeKind();
    void changeView();
    /// Back to the kind shown before, then the level alert.
    void refuseArena();
    bool arenaOpen() const;
    void fill();

    rt::Ref<orvane::TabCardGroup> kindTabs_;
    rt::Ref<orvane::TabCardGroup> viewTabs_;
    /// The kind last shown or fetched, where a refused arena tab goes back to.
    int lastKind_ = KIND_GOLD;
};

} // namespace game
