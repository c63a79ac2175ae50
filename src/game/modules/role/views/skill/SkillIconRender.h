#pragma once
// One skill slot of a skill panel: an owned skill with its level and a tip of its values, or a
// locked placeholder of a skill the unit will learn, with the level that unlocks it. Only an owned
// skill can be selected. The slot plays its unlock animation when a placeholder turns owned.

#include "game/common/components/HeldIcon.h"
#include "game/common/components/SkillIcon.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class SkillIconRender : public orvane::ListItem {
    RT_CLASS(SkillIconRender, orvane::ListItem, "game.modules.role.views.skill")

public:
    /// The text before an owned skill's level.
    static constexpr const char* LEVEL_PREFIX = "LV:";
    /// Language id of a locked slot's unlock level, "{0}" the level.
    static constexpr int LANG_UNLOCK_LEVEL = 890425;

    rt::Ref<rt::DisplayObject> txtBg;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::DisplayObject> mcLock;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcUnLock;
    /// The static record of the skill shown; null while the slot is empty.
    rt::Ref<CSkillVo> cData;

    /// The skill shown, owned or a placeholder; null while the slot is empty.
    rt::Ref<SkillVO> skill() const { return m_objData.as<SkillVO>(); }
    /// Whether the slot shows a skill the unit owns.
    bool owned() const;
    /// Refuses to select a placeholder or an empty slot.
    void setSelected(bool selected) override;
    /// Plays the unlock animation once on top of the slot.
    void playUpgradeMC();

    void dispose() override;

    static void declare(rt::Describer<SkillIconRender>& d);

protected:
    void _initSkin() override;
    void _updateUI() override;
    void _releaseSkin() override;

private:
    void showEmpty();
    void showOwned(const rt::Ref<SkillVO>& skill);
    void showPlaceholder(const rt::Ref<SkillVO>& skill);
    void showIcon();
    void clearIcon();
    rt::Ref<CSkillVo> recordOf(int cid) const;
    void onUnlockEnd();

    HeldIcon icon_;
    /// The skill shown before the present one, to tell a placeholder that turned owned.
    rt::Ref<SkillVO> previous_;
};

} // namespace game
