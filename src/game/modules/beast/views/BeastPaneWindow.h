#pragma once
// The beast window: the bag's eggs and the role's beasts in one list, the selected one in the
// detail pane with its skills, and the action that suits it (hatch an egg, feed a beast, evolve a
// beast at its evolution cap), sending a beast into battle or taking it out, and releasing it.
// The feed, evolve and hatch windows read its selection; the answers of every beast request
// come back here once the bag model has applied them.

#include <string>

#include "game/common/windows/GWindow.h"
#include "game/modules/role/views/skill/SkillViewComp.h"
#include "game/service/vo/BeastVOs.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIButton.h"

namespace orvane {
class CompEvent;
class MsgBoxEvent;
} // namespace orvane

namespace game {

class BagModel;
class BeastAvatarPane;
class BeastReleasePane;
class MainModel;
class RookieGuideModel;

class BeastPaneWindow : public GWindow {
    RT_CLASS(BeastPaneWindow, GWindow, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastWindowUI";
    static constexpr const char* CONFIRM_LAYOUT = "KUI_BeastReleaseConfirmUI";

    // The list: one column of four rows a page.
    static constexpr int LIST_ROWS = 4;
    static constexpr int LIST_ROW_SPACE = 100;
    static constexpr int LIST_PAGE_HEIGHT = 400;

    // The texts of the buttons.
    static constexpr int LANG_FEED = 890740;
    static constexpr int LANG_JOIN = 890741;
    static constexpr int LANG_LEAVE = 890742;
    static constexpr int LANG_EVOLVE = 890748;
    static constexpr int LANG_HATCH = 890752;
    /// The alert of a full bag, with the capacity as its value.
    static constexpr int LANG_BAG_FULL = 890730;

    // The operations of the into-or-out-of-battle request.
    static constexpr int OUT_OF_BATTLE = 0;
    static constexpr int INTO_BATTLE = 1;

    // The guide steps that the window activates.
    static constexpr const char* GUIDE_SELECTED_EGG = "selectedEgg";
    static constexpr const char* GUIDE_SELECTED_BEAST = "selectedBeast";
    static constexpr const char* GUIDE_ADD_BATTLE = "clickAddBattle";
    static constexpr const char* GUIDE_BACK_MAIN_UI2 = "beastBackMainUI2";

    BeastPaneWindow();

    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<orvane::ScrollPageList> listBeast;
    rt::Ref<orvane::KUIButton> bnActionState;
    rt::Ref<orvane::KUIButton> bnJoinBattle;
    rt::Ref<orvane::KUIButton> bnRelease;
    /// The hint over an empty list.
    rt::Ref<rt::DisplayObject> mcNoBeast;
    rt::Weak<BeastAvatarPane> mcAvatarPane;
    rt::Ref<SkillViewComp> mcSkill;
    rt::Weak<BeastReleasePane> releasePane;
    rt::Weak<MainModel> mainModel;
    rt::Weak<BagModel> bagModel;
    rt::Weak<RookieGuideModel> rookieGuideModel;

    /// The beast shown in the detail pane, or null.
    rt::Ref<UnitVO> getCurrentBeast() const;
    /// The egg shown in the detail pane, or null.
    rt::Ref<BagItemVO> getCurrentEgg() const;

    /// A beast is at its evolution cap when its level is a multiple of 10 and a tenth of it
    /// equals its quality.
    static bool isAtEvolutionCap(const UnitVO& beast);

    // The answers, after the bag model has applied them.
    void hatchResult(const rt::Ref<EggHatchResultVO>& result);
    void feedResult(const rt::Ref<FoodFeedingResultVO>& result);
    void evolveResult(const rt::Ref<HTTPResponseVO>& answer);
    void releaseResult(const rt::Ref<BeastReleaseResultVO>& result);
    /// Hands the upgraded skill of a beast to the skill view.
    void onUpgradeResult(const rt::Ref<SkillVO>& skill);

    static void declare(rt::Describer<BeastPaneWindow>& d);

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void layOut();
    void readButtonTexts();
    /// The bag's eggs in bag order, then the role's beasts in the role's order.
    rt::Value buildListData() const;
    void checkGuideOnShow(const rt::Value& entries);
    void onListComplete(orvane::CompEvent& event);
    /// Selects the entry, or clears the detail pane when there is none at the index.
    void selectIndex(int index);
    void onItemSelected(orvane::CompEvent& event);
    void showSelectedDatum(const rt::Value& datum);
    void showBeast(const rt::Ref<UnitVO>& beast);
    void showEgg(const rt::Ref<BagItemVO>& egg);
    /// Empties the detail pane and the skill view; the buttons then act on nothing.
    void clearDetail();
    void showSkills(const rt::Ref<UnitVO>& beast);
    static void setButtonLabel(const rt::Ref<orvane::KUIButton>& button, const std::string& text);
    /// The selected list entry's datum, or null.
    rt::Value selectedDatum() const;
    void setSelectedDatum(const rt::Value& datum);
    void refreshSelectedItem();
    void onAction();
    void openWindow(int windowId);
    void onJoinBattle();
    void onJoinBattleBack(const rt::Ref<HTTPResponseVO>& answer);
    void onRelease();
    void onReleaseAnswer(orvane::MsgBoxEvent& event);
    void scrollToEnd();

    bool laidOut_ = false;
    /// Set from a show until the list has built its renderers.
    bool awaitingBuild_ = false;
    int rememberedIndex_ = orvane::BaseList::NO_INDEX;
    std::string feedText_;
    std::string joinText_;
    std::string leaveText_;
    std::string evolveText_;
    std::string hatchText_;
};

} // namespace game
