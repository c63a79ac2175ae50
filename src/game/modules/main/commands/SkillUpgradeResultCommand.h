#pragma once
// Hands the answer of a skill upgrade, after the role model has applied it, to the bag (the
// counts of the items spent) and to the window that asked: the role's skills or a beast's.

#include "game/modules/bag/models/BagModel.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class SkillUpgradeResultCommand : public orvane::SimpleCommand {
    RT_CLASS(SkillUpgradeResultCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    rt::Weak<BagModel> bagModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<SkillUpgradeResultCommand>& d);

private:
    void tellRoleSkillWindow(const rt::Ref<SkillVO>& skill);
    void tellBeastWindow(const rt::Ref<SkillVO>& skill);
};

} // namespace game
