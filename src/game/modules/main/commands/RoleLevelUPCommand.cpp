/*
 * Answers a level-up with an alert for newly unlocked skills and with the level-up effect. execute
 * asks MainModel for the skills, alertNewSkills builds the text through skillList, and the effect
 * follows whether or not there was an alert. A model or effect that is gone skips only its own
 * step.
 */
#include "game/modules/main/commands/RoleLevelUPCommand.h"

#include "game/common/language/Language.h"
#include "orvane/framework/assistant/ui/MsgBox.h"

namespace game {

namespace {
constexpr char TITLE_SEPARATOR = '|';
}

void RoleLevelUPCommand::declare(rt::Describer<RoleLevelUPCommand>& d) {
    orvane::inject(d, "mainModel", &RoleLevelUPCommand::mainModel);
    orvane::inject(d, "levelUpEffectUI", &RoleLevelUPCommand::levelUpEffectUI);
}

void RoleLevelUPCommand::execute(const rt::Value& data) {
    if (rt::Ref<MainModel> model = mainModel.lock()) {
        std::vector<rt::Ref<CSkillVo>> skills = model->getNewSKillsCurrentLevel();
        if (!skills.empty())
            alertNewSkills(skills);
    }
    if (rt::Ref<LevelUpEffectUI> effect = levelUpEffectUI.lock())
        effect->show();
    SimpleCommand::execute(data);
}

// Each name is quoted and followed by a space, so two skills A and B give "'A' 'B' " with a
// trailing space.
std::string RoleLevelUPCommand::skillList(const std::vector<rt::Ref<CSkillVo>>& skills) {
    std::string list;
    for (const rt::Ref<CSkillVo>& skill : skills)
        list += "'" + Language::getDisplayText(skill->name_lang_id) + "' ";
    return list;
}

void RoleLevelUPCommand::alertNewSkills(const std::vector<rt::Ref<CSkillVo>>& skills) {
    const std::string text = Language::getDisplayText(NEW_SKILLS_TEXT, {rt::Value(skillList(skills))});
    // The first separator splits the filled-in text: "New: 'A' |Skills" gives the message "New:
    // 'A' " and the title "Skills". Without a separator, substr(0, npos) keeps the whole text as
    // message and the title stays empty.
    const std::size_t cut = text.find(TITLE_SEPARATOR);
    const std::string message = text.substr(0, cut);
    const std::string title = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    orvane::MsgBox::alert(message, title);
}

} // namespace game
