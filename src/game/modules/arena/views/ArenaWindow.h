#pragma once
// The arena window: two tabs over one list of ranked roles (the ten best, or the player among
// those just above and below), the player's own standing (place, score, challenges today) and the
// chosen opponent. A row tapped, or the default one chosen shortly after the my-rank list fills,
// becomes the opponent, whom the challenge button challenges in a ranked fight. The symbols open a
// panel with the role's beasts; the score button opens the shop on its arena-score goods.
//
// An opening from the hub fetches the standings again; the reopening after a ranked battle shows
// those that its answer brought. Hiding the window empties the list and forgets the opponent.

#include "game/common/windows/GWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/assistant/components/TabCard.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"
#include "runtime/host/Scheduler.h"
#include "runtime/text/TextField.h"

namespace orvane {
class CompEvent;
}

namespace game {

class ArenaBeastViewWin;
class ArenaModel;
class BmpMCIcon;
class MainModel;

class ArenaWindow : public GWindow {
    RT_CLASS(ArenaWindow, GWindow, "game.modules.arena.views")

public:
    static constexpr const char* LAYOUT = "KUI_ArenaUI";
    /// The bubbles of a challenge without an opponent, and of one against the player's own row.
    static constexpr int LANG_NO_OPPONENT = 890930;
    static constexpr int LANG_OPPONENT_IS_ME = 890931;
    /// The tabs' indices.
    static constexpr int TAB_TOP = 0;
    static constexpr int TAB_MY_RANK = 1;
    /// One row a 100 px, the whole list (ten above, the player, ten below) built in one frame.
    static constexpr int ROW_HEIGHT = 100;
    static constexpr int LIST_ROWS = 21;
    static constexpr int LIST_PAGE_HEIGHT = 400;
    /// The default opponent is chosen this long after the list fills.
    static constexpr double DEFAULT_OPPONENT_DELAY_MS = 200;

    ArenaWindow();

    rt::Ref<orvane::TabCard> bnRank;
    rt::Ref<orvane::TabCard> bnMyRank;
    rt::Ref<orvane::ScrollPageList> listRank;
    rt::Ref<rt::TextField> txtTimes;
    rt::Ref<rt::TextField> txtScore;
    rt::Ref<rt::TextField> txtMyName;
    rt::Ref<rt::TextField> txtMyLevel;
    rt::Ref<rt::TextField> txtMyForce;
    rt::Ref<rt::TextField> txtMyRank;
    rt::Ref<rt::DisplayObjectContainer> ldMySymbol;
    rt::Ref<rt::TextField> txtOpponentName;
    rt::Ref<rt::TextField> txtOpponentLevel;
    rt::Ref<rt::TextField> txtOpponentForce;
    rt::Ref<rt::DisplayObjectContainer> ldOpponentSymbol;
    rt::Ref<rt::DisplayObject> bnChallenge;
    rt::Ref<rt::DisplayObject> bnScore;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<rt::DisplayObject> txtCountDown;
    rt::Weak<ArenaBeastViewWin> mcBeastViewWin;
    rt::Weak<ArenaModel> arenaModel;
    rt::Weak<MainModel> mainModel;

    /// Bound to the model's "arenaRank10": shows the my-rank list with the new standings.
    void refresh();

    /// The chosen opponent, none before a choice.
    const rt::Ref<RoleAndBeastsVO>& opponent() const { return m_Opponent; }
    int selectedTab() const { return m_tabs ? m_tabs->selectedIndex() : orvane::TabCardGroup::NO_INDEX; }
    /// Whether the default opponent's choice is waiting for its moment.
    bool choosingDefault() const;

    void hide() override;

    static void declare(rt::Describer<ArenaWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    bool viewReady() const;
    void setUpList();
    void setUpTabs();
    void onTabChange(rt::Event& event);
    void fillMyRank();
    void fillTexts();
    void chooseDefaultOpponent();
    void selectDefaultOpponent();
    void onRowSelected(orvane::CompEvent& event);
    void setOpponent(const rt::Ref<RoleAndBeastsVO>& opponent);
    void clearOpponent();
    void challenge();
    void cancelDefaultChoice();
    /// Shows the unit icon in the holder, in place of the one it showed.
    static void showSymbol(rt::DisplayObjectContainer* holder, rt::Ref<BmpMCIcon>& kept, int cunitId);
    static void clearSymbol(rt::DisplayObjectContainer* holder, rt::Ref<BmpMCIcon>& kept);

    rt::Ref<RoleAndBeastsVO> m_Opponent;
    rt::Ref<orvane::TabCardGroup> m_tabs;
    rt::Ref<BmpMCIcon> m_mySymbol;
    rt::Ref<BmpMCIcon> m_opponentSymbol;
    /// The row that the default choice selects, and its timer.
    int m_defaultRow = -1;
    rt::Scheduler::TimerId m_defaultTimer = 0;
    bool m_built = false;
};

} // namespace game
