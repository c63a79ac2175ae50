#pragma once
// Greets a level-up: an alert names the skills that the new level unlocks, when there are any,
// and the level-up animation plays over the whole screen in every case. One command however many
// levels were gained at once.

#include <string>
#include <vector>

#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/LevelUpEffectUI.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RoleLevelUPCommand : public orvane::SimpleCommand {
    RT_CLASS(RoleLevelUPCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    /// "'name' 'name' " of the unlocked skills, then "|" and the alert's title.
    static constexpr int NEW_SKILLS_TEXT = 890952;

    rt::Weak<MainModel> mainModel;
    rt::Weak<LevelUpEffectUI> levelUpEffectUI;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<RoleLevelUPCommand>& d);

private:
    void alertNewSkills(const std::vector<rt::Ref<CSkillVo>>& skills);
    static std::string skillList(const std::vector<rt::Ref<CSkillVo>>& skills);
};

} // namespace game
