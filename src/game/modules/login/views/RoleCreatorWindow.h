#pragma once
// Role creation: three class cards with their portraits, descriptions and star ratings, a name
// (with a random one to start from) and OK, which asks the server for the role.

#include <string>
#include <vector>

#include "game/modules/login/views/LoginScreenWindow.h"
#include "game/modules/login/views/Star5Render.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUILabel.h"
#include "runtime/tween/Tween.h"

namespace orvane {
class CompEvent;
}

namespace game {

class CUnitDBModel;
class LoginModel;
class RoleChooseWindow;

class RoleCreatorWindow : public LoginScreenWindow {
    RT_CLASS(RoleCreatorWindow, LoginScreenWindow, "game.modules.login.views")

public:
    /// Place names that a role's name may not hold.
    static constexpr const char* FORBIDDEN_NAMES[] = {"尖阁列岛", "钓鱼岛"};
    static constexpr const char* NAME_SEPARATOR = ",";

    /// The stars of one class card: attack, HP, defence, agility, crit.
    struct Ratings {
        int attack, hp, defence, agility, crit;
    };
    static constexpr Ratings CLASS_RATINGS[] = {{4, 3, 3, 3, 2}, {5, 2, 3, 1, 4}, {2, 4, 4, 4, 1}};

    /// Why a name is refused: the alert's text id, or 0 when the role may be asked for.
    static int refusalOf(const std::string& name, int cunitId, const rt::Value& roles);

    RoleCreatorWindow();

    rt::Ref<orvane::KUILabel> txtName;
    rt::Ref<orvane::KUILabel> txtRoleName;
    rt::Ref<orvane::KUILabel> txtDesc;
    rt::Ref<orvane::KUIButton> bnRandom;
    rt::Ref<orvane::KUIButton> bnOK;
    rt::Ref<orvane::KUIButton> bnCancel;
    rt::Ref<orvane::BaseList> listRoles;
    rt::Ref<rt::DisplayObject> mcRole1;
    rt::Ref<rt::DisplayObject> mcRole2;
    rt::Ref<rt::DisplayObject> mcRole3;
    rt::Ref<Star5Render> mcAttack;
    rt::Ref<Star5Render> mcHP;
    rt::Ref<Star5Render> mcDefence;
    rt::Ref<Star5Render> mcAgility;
    rt::Ref<Star5Render> mcCrit;

    /// The server has made the role: the window closes and the role list is refreshed.
    void createSuccess();
    /// The role list comes back first.
    void hide() override;
    int selectedClass() const { return selectedClass_; }

    static void declare(rt::Describer<RoleCreatorWindow>& d);

protected:
    rt::Weak<LoginModel> loginModel;
    rt::Weak<RoleChooseWindow> chooseWin;
    rt::Weak<CUnitDBModel> cunitDB;

    void initView() override;
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void showPortraits();
    void markOwnedClasses();
    void onCardSelected(orvane::CompEvent& event);
    void showClass(int index);
    void randomName();
    void create();
    void cancel();

    int selectedClass_ = 0;
    std::vector<std::string> randomNames_;
    rt::Ref<rt::Tween> slide_;
};

} // namespace game
