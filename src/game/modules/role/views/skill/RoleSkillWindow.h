#pragma once
// The role's skills window, beside the role property window: the role's skill panel, filled with
// the present role at every show. It closes the property window when it hides.

#include "game/common/windows/GWindow.h"
#include "game/modules/role/views/skill/SkillViewComp.h"

namespace game {

class MainModel;

class RoleSkillWindow : public GWindow {
    RT_CLASS(RoleSkillWindow, GWindow, "game.modules.role.views.skill")

public:
    static constexpr const char* LAYOUT = "KUI_RoleSkillUI";

    RoleSkillWindow();

    rt::Ref<SkillViewComp> mcSkill;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Weak<MainModel> mainModel;

    /// The answer of an upgrade of one of the role's skills.
    void onUpgradeResult(const rt::Ref<SkillVO>& skill);

    void hide() override;

    static void declare(rt::Describer<RoleSkillWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;
};

} // namespace game
