#pragma once
// The super-VIP's gifts: the daily gift, the one-time egg, the weapon that follows the role's
// level, and the free diamonds that wait on the account. A super-VIP sees a claim button for
// each gift that the records allow and a disabled picture for the others; anybody else sees
// every gift disabled, and the weapon of the role's own ten levels. Claimability is worked out at
// each show and after each claim, never while the window simply stays open.

#include "game/common/components/HeldIcon.h"
#include "game/common/windows/GWindow.h"
#include "game/modules/operation/views/SvipDailyRewardPane.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;
class OperationModel;
class CEquipmentItemVo;
class UserVO;
class RoleVO;

class SuperVIPWindow : public GWindow {
    RT_CLASS(SuperVIPWindow, GWindow, "game.modules.operation.views")

public:
    static constexpr const char* LAYOUT = "KUI_vipWindowUI";
    static constexpr const char* TIMES = "×";
    static constexpr int WEAPON_TYPE = 1;
    static constexpr int WEAPON_LEVEL_STEP = 10;

    SuperVIPWindow();

    rt::Ref<rt::DisplayObject> bnGetDaily;
    rt::Ref<rt::DisplayObject> bnGetEgg;
    rt::Ref<rt::DisplayObject> bnGetWeapon;
    rt::Ref<rt::DisplayObject> bnGetDiamond;
    rt::Ref<rt::DisplayObject> bnDailyDisable;
    rt::Ref<rt::DisplayObject> bnEggDisable;
    rt::Ref<rt::DisplayObject> bnWeaponDisable;
    rt::Ref<rt::DisplayObject> bnDiamonDisable;
    rt::Ref<rt::TextField> txtDiamon;
    rt::Ref<rt::DisplayObjectContainer> ldWeapon;
    rt::Ref<rt::DisplayObject> imgIamSVIP;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<SvipDailyRewardPane> mcRewardPane;
    rt::Weak<MainModel> mainModel;
    rt::Weak<OperationModel> operationModel;

    /// Works every button, the diamond count and the weapon out from the records.
    void RefreshUI();
    /// Shows the first of the shown items in the reward pane (an empty item for none).
    void showRewardPane(const rt::Value& items);

    /// The weapon that the window shows, or none.
    const rt::Ref<CEquipmentItemVo>& weaponShown() const { return weapon_; }
    /// The weapon for the role kind at that use level, first in table order.
    static rt::Ref<CEquipmentItemVo> weaponOf(int roleType, int useLevel);

    void hide() override;

    static void declare(rt::Describer<SuperVIPWindow>& d);

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void build();
    void showWeapon(const UserVO& user, const RoleVO& role);
    void clearWeapon();
    static void showClaimable(const rt::Ref<rt::DisplayObject>& button,
                              const rt::Ref<rt::DisplayObject>& disabled, bool claimable);

    bool built_ = false;
    rt::Ref<CEquipmentItemVo> weapon_;
    HeldIcon weaponIcon_;
};

} // namespace game
