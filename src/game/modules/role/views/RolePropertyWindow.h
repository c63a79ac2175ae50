#pragma once
// The property window of a role: the class picture, the five stats and the seven equipment slots.
// It shows the own role, or another player's role given at its show, and stands beside the
// skills, the bag or another player's window, which close it as they close. Only the own role
// follows the role model's changes.

#include "game/common/windows/IOSWindow.h"
#include "game/modules/role/views/RoleViewParts.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;

class RolePropertyWindow : public IOSWindow {
    RT_CLASS(RolePropertyWindow, IOSWindow, "game.modules.role.views")

public:
    static constexpr const char* LAYOUT = "KUI_RolePropertyUI";
    RolePropertyWindow();

    rt::Ref<rt::DisplayObject> mcWarrior;
    rt::Ref<rt::DisplayObject> mcFashi;
    rt::Ref<rt::DisplayObject> mcMonk;
    rt::Ref<rt::TextField> txtAttP;
    rt::Ref<rt::TextField> txtHP;
    rt::Ref<rt::TextField> txtDefense;
    rt::Ref<rt::TextField> txtAgility;
    rt::Ref<rt::TextField> txtCrit;
    rt::Ref<RolePaneEqItem> ldWeapon;
    rt::Ref<RolePaneEqItem> ldHead;
    rt::Ref<RolePaneEqItem> ldChest;
    rt::Ref<RolePaneEqItem> ldWrist;
    rt::Ref<RolePaneEqItem> ldWaist;
    rt::Ref<RolePaneEqItem> ldFeet;
    rt::Ref<RolePaneEqItem> ldSuit;
    rt::Weak<MainModel> mainModel;

    /// The role shown; none while hidden.
    const rt::Ref<RoleVO>& role() const { return m_role; }
    /// Shows the role's stats and puts each piece it wears into the slot of its kind.
    void updateUI();
    /// Bound to the role model's current role.
    void onRoleUpdate();
    /// The slot of an equipment kind, none for another kind.
    RolePaneEqItem* slotOf(int kind) const;

    void hide() override;

    static void declare(rt::Describer<RolePropertyWindow>& d);

protected:
    void onShow() override;
    void doLayoutLater() override;
    void releaseView() override;

private:
    void showClassPicture();
    void showStats();
    RoleViewParts::Slots slots() const;

    rt::Ref<RoleVO> m_role;
};

} // namespace game
