#pragma once
// The roll-over tip of an owned skill: its name and level, and its description with the values of
// its level worked in and those of the next level after it. It stands at the middle of the screen
// from the moment it is asked for until the pointer leaves the slot.

#include <string>

#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/GTip.h"
#include "runtime/text/TextField.h"

namespace game {

class CSkillVo;

class SkillTipClass : public orvane::GTip {
    RT_CLASS(SkillTipClass, orvane::GTip, "game.modules.role.views.skill")

public:
    static constexpr const char* LAYOUT = "KUI_SkillTipUI";
    /// Language ids of "level" and "next level".
    static constexpr int LANG_LEVEL = 890924;
    static constexpr int LANG_NEXT_LEVEL = 890925;
    /// The places of a skill's values in its description.
    static constexpr const char* FIRST_VALUE = "$hp0$";
    static constexpr const char* SECOND_VALUE = "$hp1$";

    SkillTipClass();

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtDesc;

    /// Shows at once, at the middle of the screen, and stays.
    void setDelayShow(int milliseconds) override;
    void updateUI() override;

    /// The name line of the skill: its name, a line break, "level：" and the level.
    static std::string nameText(const CSkillVo& record, const SkillVO& skill);
    /// The description with the values of the level and those of the next level.
    static std::string descriptionText(const CSkillVo& record, const SkillVO& skill);

    static void declare(rt::Describer<SkillTipClass>& d);

protected:
    int _autoHideTime() const override { return 0; }
};

} // namespace game
