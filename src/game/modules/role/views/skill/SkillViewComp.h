#pragma once
// The skill panel of a unit, a role's or a beast's: its four attack and four defence slots, the
// owned skills over the placeholders of the skills its kind will learn, the cost of the selected
// skill's next level and the button that asks the server for the upgrade.

#include <vector>

#include "game/modules/role/views/skill/SkillIconRender.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/assistant/components/DynamicList.h"
#include "runtime/text/TextField.h"

namespace orvane {
class CompEvent;
}

namespace game {

class CUnitVo;
class CSkillUpgradeRuleVo;

class SkillViewComp : public orvane::BaseComponent {
    RT_CLASS(SkillViewComp, orvane::BaseComponent, "game.modules.role.views.skill")

public:
    /// The slots of the skin, "item0" to "item7".
    static constexpr const char* SLOT_RANGE = "0-7";
    static constexpr int SLOT_COUNT = 8;
    /// The attack skills take the first slots, the defence skills follow.
    static constexpr int ATTACK_SLOTS = 4;
    /// Skill type of an attack skill.
    static constexpr int ATTACK_TYPE = 1;
    /// Units of a kind above this are roles; the rest are beasts.
    static constexpr int ROLE_KIND_ABOVE = 999990;
    /// The step from one cost item of the next level to the next.
    static constexpr int COST_ITEM_SPACE = 103;
    /// The guide step that points at the first skill.
    static constexpr const char* GUIDE_STEP = "clickSkill2";

    rt::Ref<orvane::BaseList> listSkill;
    rt::Ref<rt::DisplayObject> bnUpgrade;
    rt::Ref<orvane::DynamicList> listUpItems;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtGold;

    /// Shows the unit's skills, or empties the panel for none.
    void setSkillData(const rt::Ref<UnitVO>& unit);
    /// Puts the upgraded skill into the selected slot, plays its animation and shows the next cost.
    void onUpgradeResult(const rt::Ref<SkillVO>& skill);

    const rt::Ref<UnitVO>& unit() const { return unit_; }
    /// The selected slot, or null.
    const rt::Ref<SkillIconRender>& selectedSlot() const { return selected_; }

    /// The slots' entries of the unit: four attack entries (placeholders of its kind, cut or
    /// padded with empty entries), the defence placeholders, then the learnt skills over them in
    /// order (not the kind's plain attack, nor a locked skill, nor an attack skill past the four
    /// attack slots). An empty entry is null.
    static std::vector<rt::Ref<SkillVO>> slotEntries(const UnitVO& unit, const CUnitVo* kind);
    /// A rule's items as (item id, quantity) texts.
    static std::vector<std::pair<std::string, std::string>> costItems(const CSkillUpgradeRuleVo& rule);

    void dispose() override;

    static void declare(rt::Describer<SkillViewComp>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void setUpLists();
    void showNothing();
    void selectFirstSlot();
    void onSlotSelected(orvane::CompEvent& event);
    void select(const rt::Ref<SkillIconRender>& slot);
    void showCost(int level);
    /// The level shown, the rule's coins and items; no rule shows no coins and no items.
    void showCostOf(const CSkillUpgradeRuleVo* rule, int level);
    /// Whether the selection holds a skill that the unit shown owns.
    bool canUpgrade() const;
    void upgrade();
    /// Whether the unit shown owns the skill record of that id.
    bool ownsSkill(int skillId) const;
    bool unitIsRole() const;
    bool skillKeyPointDone() const;
    void leadToFirstSkill();
    void saveSkillKeyPoint();

    rt::Ref<SkillIconRender> selected_;
    rt::Ref<UnitVO> unit_;
};

} // namespace game
