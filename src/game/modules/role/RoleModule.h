#pragma once
// The role feature: loads the skin library "USERPROPERTY_UI" on its first start, names the layouts
// of the role windows and shows, for each opening, the windows that go with it: the property
// window beside the bag or the skills, the own role's info window, or another player's window
// beside that player's properties.

#include "game/common/modules/QModule.h"

namespace game {

class RoleInfoWindow;
class RoleOtherInfoWindow;
class RolePropertyWindow;
class RoleSkillWindow;

class RoleModule : public QModule {
    RT_CLASS(RoleModule, QModule, "game.modules.role")

public:
    static constexpr const char* FILE_ID = "USERPROPERTY_UI";
    /// The role's properties beside the bag.
    static constexpr int ROLE_PROP = 11;
    /// The own role's info.
    static constexpr int ROLE_SYMBOL = 12;
    /// The role's properties beside the skills.
    static constexpr int ROLE_SKILL = 13;

    rt::Weak<RolePropertyWindow> rolePropUI;
    rt::Weak<RoleInfoWindow> roleInfoUI;
    rt::Weak<RoleOtherInfoWindow> otherRole;
    rt::Weak<RoleSkillWindow> roleSkill;

    /// Always with the role library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// One of the window ids above, or another player's RoleAndBeastsVO; anything else shows
    /// nothing.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<RoleModule>& d);

protected:
    void doStartUp() override;

private:
    void showOtherPlayer(const rt::Value& record);
    void showOwnPropertiesWithSkills();
    void showOwnPropertiesWithBag();
};

} // namespace game
