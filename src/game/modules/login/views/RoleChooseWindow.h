#pragma once
// The role list: three class slots, each holding the account's role of that class or a button to
// create one; the selected role's portrait, name and level; start and delete.

#include "game/modules/login/views/LoginScreenWindow.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUILabel.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class CompEvent;
class MsgBoxEvent;
} // namespace orvane

namespace game {

class LoginModel;
class RoleCreatorWindow;
class RoleVO;

class RoleChooseWindow : public LoginScreenWindow {
    RT_CLASS(RoleChooseWindow, LoginScreenWindow, "game.modules.login.views")

public:
    static constexpr const char* DELETE_BUTTON = "bnDelete";
    static constexpr const char* CREATE_BUTTON = "mcCreate";
    static constexpr const char* LEVEL_PREFIX = "LV: ";
    static constexpr double SLIDE_SECONDS = 0.5;

    RoleChooseWindow();

    rt::Ref<rt::DisplayObject> mcRole1;
    rt::Ref<rt::DisplayObject> mcRole2;
    rt::Ref<rt::DisplayObject> mcRole3;
    rt::Ref<orvane::KUILabel> txtName;
    rt::Ref<orvane::KUILabel> txtLevel;
    rt::Ref<orvane::BaseList> listRoles;
    rt::Ref<orvane::KUIButton> bnStart;

    /// Puts each role into the slot of its class and selects one; with no role at all, role
    /// creation opens instead.
    void updateRolesData();
    /// Role creation has closed: the list is visible again.
    void noCreatBack();
    /// The role of the selected slot, or null.
    rt::Ref<RoleVO> selectedRole() const;

    static void declare(rt::Describer<RoleChooseWindow>& d);

protected:
    rt::Weak<RoleCreatorWindow> roleWin;
    rt::Weak<LoginModel> loginModel;

    void initView() override;
    void removeListen() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void showPortraits();
    rt::Value slotsOf(const rt::Value& roles) const;
    void selectRole();
    void onItemSelected(orvane::CompEvent& event);
    void showPortrait(int cunitId);
    void askDelete();
    void onDeleteAnswer(orvane::MsgBoxEvent& event);
    void openCreator();
    void start();

    rt::Ref<rt::Tween> slide_;
};

} // namespace game
