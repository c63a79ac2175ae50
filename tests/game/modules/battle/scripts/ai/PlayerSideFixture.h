#pragma once
// The player's side among the skill tests' units: the swordsman as the player's role, with his
// four express skills and a clip whose frames carry the combo's labels, driven by his own AI,
// which a test may give a battle control, skill buttons and a combo counter without a battle
// screen. Enemies are the skill tests' units, which settle nothing.

#include <vector>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/HeroSkillSets.h"
#include "game/modules/battle/scripts/ai/PrimaryRoleAI.h"
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game::test {

/// The role's AI with what a battle screen would give it handed in by the test.
class OpenRoleAI : public PrimaryRoleAI {
public:
    explicit OpenRoleAI(rt::Ref<Unit> owner) : PrimaryRoleAI(std::move(owner)) {}

    using PrimaryRoleAI::_attack;
    /// The battle control, for the AI and for its skills.
    void setControl(BaseBattleControl* control) {
        m_battleCtrl = rt::Ref<BaseBattleControl>(control);
        for (const rt::Ref<BaseSkill>& skill : m_expressSkills)
            if (skill)
                skill->setBattleCtrl(control);
        if (m_attackSkill)
            m_attackSkill->setBattleCtrl(control);
    }

    std::vector<rt::Ref<BattleUnitSkillItem>> buttons;
    rt::Ref<BattleCombHitsTip> tip;

protected:
    std::vector<BattleUnitSkillItem*> _roleSkillButtons() const override {
        std::vector<BattleUnitSkillItem*> all;
        for (const rt::Ref<BattleUnitSkillItem>& button : buttons)
            all.push_back(button.get());
        return all;
    }
    BattleCombHitsTip* _comboTip() const override { return tip.get(); }
};

/// The battle screen's list of the role's skill buttons, holding buttons that the test made.
class ButtonList : public orvane::BaseList {
public:
    void put(const rt::Ref<orvane::ListItem>& item) {
        m_vtItems.push_back(item);
        m_nItems = static_cast<int>(m_vtItems.size());
    }
};

class TestRole : public PrimaryUnit {
public:
    TestRole(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> row, rt::Ref<UnitVO> record)
        : PrimaryUnit(std::move(camp), std::move(row), std::move(record)) {}

    OpenRoleAI& ai() const { return static_cast<OpenRoleAI&>(*ctrlAI()); }

protected:
    rt::Ref<BaseAI> _createAI() override { return rt::make<OpenRoleAI>(rt::Ref<Unit>(this)); }
};

class PlayerSideFixture : public SkillFixture {
protected:
    static constexpr int ATTACK_SKILL = 200001;
    /// The four express skills; each cools down for CD_SECONDS.
    static constexpr int FIRST_EXPRESS = 200002;
    static constexpr int CD_SECONDS = 5;
    static constexpr int ROLE_SPEED = 10;
    static constexpr const char* ROLE_CLIP = "assets/res/units/TestSwordsman.bin";
    /// Frames of the role's clip (from 1) that carry the combo's labels.
    static constexpr int ATTACK_FRAME = 2;

    void SetUp() override {
        SkillFixture::SetUp();
        Calculator::init();
        rt::Value power = rt::Value::array({"1|0|0"});
        fillTable<CSkillDBModel>(table({
            {"200001", skillRow(ATTACK_SKILL, 2)},
            {"200002", skillRow(FIRST_EXPRESS, 1)},
            {"200003", skillRow(FIRST_EXPRESS + 1, 1)},
            {"200004", skillRow(FIRST_EXPRESS + 2, 1)},
            {"200005", skillRow(FIRST_EXPRESS + 3, 1)},
        }));
        fillTable<CUnitDBModel>(table({
            {"999991", record({{"id", HeroSkillSets::SWORDSMAN},
                               {"attackSkill", ATTACK_SKILL},
                               {"moveSpeed", ROLE_SPEED},
                               {"resource", ROLE_CLIP}})},
        }));
        writeRoleClip();
        writeRing();
        writeBubble();
        // The role has seen his new skills' tips, unless a test says otherwise.
        registry().fetchModel<RookieGuideModel>()->setKeyPointsCompleted(
            {"new3rdBattleSkill", "new4thBattleSkill"});
    }
    void tearDownContent() override {
        // As the battle screen's release does.
        if (skillList)
            registry().fetchView<BattleView>()->listRoleSkills = nullptr;
        skillList = nullptr;
        if (role_) {
            role_->ai().buttons.clear();
            role_->ai().tip = nullptr;
        }
        role_ = nullptr;
        Calculator::release();
        SkillFixture::tearDownContent();
    }

    /// The role's level, at which his fourth skill opens.
    static constexpr int ROLE_LEVEL = 10;

    static rt::Value skillRow(int id, int type) {
        return record({{"id", id},
                       {"type", type},
                       {"category", 1},
                       {"CDTime", CD_SECONDS},
                       {"icon", "200017"},
                       {"unlockLevel", id == FIRST_EXPRESS + 3 ? ROLE_LEVEL : 1},
                       {"ratios", rt::Value::array({"1|0|0"})}});
    }

    /// The swordsman at (x, y) with MP total mp and all four express skills, his clip loaded.
    TestRole& role(int mp = 500, double x = 1000, double y = GROUND) {
        auto record = rt::make<RoleVO>();
        record->cunitId = HeroSkillSets::SWORDSMAN;
        record->hp = 5000;
        record->mp = mp;
        record->level = ROLE_LEVEL;
        record->attP = 100;
        record->agility = 100;
        record->crit = 100;
        std::vector<rt::Value> skills;
        for (int i = 0; i < HeroSkillSets::EXPRESS_COUNT; ++i) {
            auto skill = rt::make<SkillVO>();
            skill->cid = FIRST_EXPRESS + i;
            skill->level = 1;
            skills.emplace_back(skill);
        }
        record->skills = rt::Value::array(std::move(skills));
        rt::Ref<CUnitVo> row =
            registry().fetchSingleton<CUnitDBModel>()->getCUnitVo(HeroSkillSets::SWORDSMAN);
        role_ = rt::make<TestRole>(rt::Ref<BaseCamp>(users.get()), row, record);
        role_->ai().setControl(control.get());
        role_->setX(x);
        role_->setY(y);
        users->add(role_);
        stage().addChild(role_);
        for (int i = 0; i < 5 && !role_->isUILoaded(); ++i)
            frames(1);
        return *role_;
    }

    /// The role's four skill buttons, each on a skin of its own, filled with the role and listed
    /// where the battle screen lists them.
    void giveButtons(TestRole& unit) {
        skillList = rt::make<ButtonList>();
        for (int slot = 0; slot < HeroSkillSets::EXPRESS_COUNT; ++slot) {
            auto skin = rt::make<rt::Sprite>();
            auto holder = rt::make<rt::Sprite>();
            holder->setName("ldIcon");
            skin->addChild(holder);
            stage().addChild(skin);
            auto button = rt::make<BattleUnitSkillItem>();
            button->setSkin(skin);
            button->setInitValue(slot);
            button->setData(rt::Value(rt::Ref<Unit>(&unit)));
            unit.ai().buttons.push_back(button);
            skillList->put(button);
        }
        registry().fetchView<BattleView>()->listRoleSkills = skillList;
        frames(2);
    }

    rt::Ref<TestRole> role_;
    rt::Ref<ButtonList> skillList;

private:
    void writeRoleClip() {
        std::vector<orvane::test::FramePlan> plan(40);
        auto label = [&plan](int frame, const char* name, const char* script = nullptr) {
            plan[frame - 1].label = name;
            if (script)
                plan[frame - 1].script = script;
        };
        label(1, "idle_1", "stop");
        label(ATTACK_FRAME, "attack");
        label(3, "attack_action1");
        label(10, "else_1");
        label(11, "attack_action2");
        label(18, "else_2");
        label(19, "attack_action3");
        label(26, "else_3");
        label(27, "attack_action4");
        label(34, "end_attack");
        plan[34].script = "gotoAndPlay idle_1";
        label(36, "rush", "gotoAndPlay rush");
        label(37, "skill_1");
        label(38, "skill_1_action");
        label(39, "dead_1", "stop");
        plan[39].script = "gotoAndPlay idle_1";
        writeFile(ROLE_CLIP, package("Bmpd_9_Swordsman", document("Bmpd_9_Swordsman", plan)));
    }
    /// The bubble of the MP shortfall.
    void writeBubble() {
        using orvane::test::child;
        using orvane::test::spriteItem;
        skins = orvane::test::LayoutLibrary()
                    .item("KUI_SimpleBubbleMotion",
                          spriteItem("KUI_SimpleBubbleMotion",
                                     {child<orvane::KUILabelChildVO>("txtValue", "", 0, 6)}))
                    .item("KUI_BattleNewSkillTip",
                          spriteItem("KUI_BattleNewSkillTip", {child("bgShine", "KUI_TestShine"),
                                                               child("ldIcon", "KUI_TestShine", -39, -39)}))
                    .item("KUI_TestShine", spriteItem("KUI_TestShine", {}))
                    .load();
        orvane::KUIManager::Instance();
    }
    void writeRing() {
        std::vector<orvane::test::FramePlan> plan(BattleUnitSkillItem::RING_READY_FRAME);
        writeFile(EffectUrl::CD_RING, package("Bmpd_9_Ring", document("Bmpd_9_Ring", plan)));
    }
};

} // namespace game::test
