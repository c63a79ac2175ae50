#pragma once
// The beast cave's window: the cave's levels in a paged column, locked ones greyed by their lock,
// and for the chosen level its plays left today, energy, experience, coins and the three kinds of
// reward it gives; the beasts that would fight beside the role; the buttons that fight or sweep
// the level, and the pane that shows a sweep's gains. The window is built on its first show and
// kept; it asks for the levels when it is first built, and again on a later show for as long as
// no answer has brought them.

#include "game/common/windows/GWindow.h"
#include "game/modules/wudishouxue/models/vo/WudishouxueLevelVO.h"
#include "game/modules/wudishouxue/views/WudishouxueSweepPane.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;
class WudishouxueModel;

class WudishouxueWindow : public GWindow {
    RT_CLASS(WudishouxueWindow, GWindow, "game.modules.wudishouxue.views")

public:
    static constexpr const char* LAYOUT = "KUI_WudishouxueUI";
    /// The level column: four rows a page.
    static constexpr int LIST_ROWS = 4;
    static constexpr int LIST_ROW_SPACE = 117;
    static constexpr int LIST_PAGE_HEIGHT = 468;
    /// The beasts beside the role: three fixed slots.
    static constexpr const char* BEAST_SLOTS = "0-2";
    /// The plays-left texts.
    static constexpr const char* PLAYS_LEFT = "1";
    static constexpr const char* NO_PLAYS_LEFT = "0";

    WudishouxueWindow();

    rt::Ref<orvane::ScrollPageList> listLevels;
    rt::Ref<orvane::BaseList> listBeast;
    rt::Ref<rt::TextField> txtTimes;
    rt::Ref<rt::TextField> txtEnergy;
    rt::Ref<rt::TextField> txtExp;
    rt::Ref<rt::TextField> txtCoins;
    rt::Ref<rt::TextField> txtReward1;
    rt::Ref<rt::TextField> txtReward2;
    rt::Ref<rt::TextField> txtReward3;
    rt::Ref<rt::DisplayObject> bnStart;
    rt::Ref<rt::DisplayObject> bnSweep;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<WudishouxueSweepPane> mcSweep;
    rt::Weak<WudishouxueModel> wudiModel;
    rt::Weak<MainModel> mainModel;

    /// The level whose panel shows, none before a row is chosen.
    const rt::Ref<WudishouxueLevelVO>& currentLevel() const { return m_currentLevel; }
    /// Shows a sweep's gains over the window; nothing once the window has closed.
    void sweepFinish(const rt::Ref<GetThingsVO>& gains);
    /// The model's list has changed; taken at once while the window shows, else at its next show.
    void onLevelsChanged();

    static void declare(rt::Describer<WudishouxueWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void doLayoutLater() override;

private:
    void setUpLists();
    void takeSweepPane();
    void refreshLevels();
    void onItemsComplete(orvane::CompEvent& event);
    void playUnlockEffect();
    void onLevelSelected(orvane::CompEvent& event);
    void showBeasts();
    void refreshPanel();
    /// The current level when it is open; a locked one is neither fought nor swept.
    rt::Ref<WudishouxueLevelVO> openLevel() const;

    rt::Ref<WudishouxueLevelVO> m_currentLevel;
    /// The sweep pane's own place in the window, where each sweep puts it back.
    rt::DisplayObjectContainer* m_sweepHolder = nullptr;
    bool m_listening = false;
    /// The show that builds the window has asked for the levels already.
    bool m_fetchedOnBuild = false;
};

} // namespace game
