#pragma once
// The own role's info window, opened from the hub's avatar: class picture, name, description,
// level, the five stats, the experience within the level as a bar and a count ("MAX" at the top
// level) and the worn equipment. It takes the role at each show and does not follow it while
// shown.

#include "game/common/windows/GWindow.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/role/views/RoleViewParts.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;
class CRoleExperienceLevelRuleDBModel;

class RoleInfoWindow : public GWindow {
    RT_CLASS(RoleInfoWindow, GWindow, "game.modules.role.views")

public:
    static constexpr const char* LAYOUT = "KUI_RoleAvatarInfoUI";
    // The bar over "mcPrgBar".
    static constexpr int BAR_OFFSET = 0;
    static constexpr int BAR_WIDTH = 198;
    static constexpr int BAR_HEIGHT = 10;
    static constexpr const char* MAX_TEXT = "MAX";

    RoleInfoWindow();

    rt::Ref<rt::DisplayObject> mcWarrior;
    rt::Ref<rt::DisplayObject> mcFashi;
    rt::Ref<rt::DisplayObject> mcMonk;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtDesc;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtAttP;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtDefense;
    rt::Ref<rt::TextField> txtAgility;
    rt::Ref<rt::TextField> txtCrit;
    rt::Ref<rt::TextField> txtPrg;
    rt::Ref<rt::DisplayObject> mcPrgBar;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<RolePaneEqItem> ldWeapon;
    rt::Ref<RolePaneEqItem> ldHead;
    rt::Ref<RolePaneEqItem> ldChest;
    rt::Ref<RolePaneEqItem> ldWrist;
    rt::Ref<RolePaneEqItem> ldWaist;
    rt::Ref<RolePaneEqItem> ldFeet;
    rt::Ref<RolePaneEqItem> ldSuit;
    rt::Weak<MainModel> mainModel;
    rt::Weak<CRoleExperienceLevelRuleDBModel> croleEXPRuleDB;

    /// Shows the current role of the role model.
    void updateUI();
    const rt::Ref<ExpBarView>& expBar() const { return m_bar; }
    /// The experience from the start of the level to the next, as the level rules give it.
    int experienceNeed(int level) const;

    static void declare(rt::Describer<RoleInfoWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void releaseView() override;

private:
    void showIdentity(const RoleVO& role);
    void showStats(const RoleVO& role);
    void showExperience(const RoleVO& role);
    void keepClassPicture(const RoleVO& role);
    RoleViewParts::Slots slots() const;

    rt::Ref<ExpBarView> m_bar;
    bool m_identityShown = false;
};

} // namespace game
