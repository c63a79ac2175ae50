#pragma once
// A battle unit on a stage of its own: a layout library with the unit's bars and bubbles, a clip
// document with the labels that units need, a camp that records what its units tell it, and an
// enemy AI steered by a row that only turns the unit towards whoever hits it.

#include <string>
#include <vector>

#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/UserUnit.h"
#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CState.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game::test {

/// A side that keeps the units it is told about.
class RecordingCamp : public BaseCamp {
public:
    explicit RecordingCamp(int campType) : BaseCamp(nullptr, campType) {}
    void unitEnterDeath(Unit* unit) override { entered.push_back(unit); }
    void unitDead(Unit* unit) override { dead.push_back(unit); }
    std::vector<Unit*> entered;
    std::vector<Unit*> dead;
};

/// The default battle area, 0 to 1536.
class AreaControl : public BaseBattleControl {
    RT_CLASS(AreaControl, BaseBattleControl, "game.test")
};

/// A fighter of the player's side driven by the enemies' AI, so that the unit's own steps are
/// seen without the player's control.
class TestUnit : public UserUnit {
public:
    TestUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO, rt::Ref<CAIVo> ai,
             rt::Ref<BaseBattleControl> ctrl)
        : UserUnit(std::move(camp), std::move(cUnitVo), std::move(unitVO)), ai_(std::move(ai)),
          ctrl_(std::move(ctrl)) {}
    using Unit::_retreat;
    int revivedHooks = 0;

protected:
    BaseBattleControl* battleCtrl() const override { return ctrl_.get(); }
    rt::Ref<BaseAI> _createAI() override { return rt::make<BaseAI>(this, ai_); }
    void _onRevived() override { ++revivedHooks; }

private:
    rt::Ref<CAIVo> ai_;
    rt::Weak<BaseBattleControl> ctrl_;
};

class UnitFixture : public ScreenFixture {
protected:
    static constexpr const char* CLIP = "assets/res/units/Fighter.bin";
    static constexpr const char* NO_CLIP = "assets/res/units/Nowhere.bin";
    static constexpr int HP = 1000;
    static constexpr int BODY = 240;
    static constexpr int SPEED = 9;
    static constexpr int ATTACK = 300;
    static constexpr int HIT_X = 30;
    static constexpr int HIT_Y = -80;
    static constexpr int HP_BAR_Y = -150;
    // Frames of the clip document.
    static constexpr int IDLE_FRAME = 1;
    static constexpr int DEAD_FRAME = 7;
    static constexpr int END_DEAD_FRAME = 9;

    void SetUp() override {
        ScreenFixture::SetUp();
        writeLibrary();
        writeClip();
        field = layer();
        camp = rt::make<RecordingCamp>(UnitCamp::USER);
        ctrl = rt::make<AreaControl>();
    }
    void tearDownContent() override {
        for (const rt::Ref<TestUnit>& unit : made)
            unit->dispose();
        made.clear();
        if (camp)
            camp->dispose();
        camp = nullptr;
        if (ctrl)
            ctrl->dispose();
        ctrl = nullptr;
        field = nullptr;
        ScreenFixture::tearDownContent();
    }

    void writeLibrary() {
        using orvane::test::child;
        using orvane::test::spriteItem;
        auto bubble = [](const std::string& id) {
            return spriteItem(id, {child<orvane::KUILabelChildVO>("txtValue", "", -50, -10)});
        };
        skins = orvane::test::LayoutLibrary()
                    .item("KUI_HPBar",
                          spriteItem("KUI_HPBar", {child<orvane::KUIImageChildVO>("prgFill", "Bmp_Fill")}))
                    .item("KUI_HPBar2",
                          spriteItem("KUI_HPBar2", {child<orvane::KUIImageChildVO>("prgFill", "Bmp_Fill")}))
                    .item("KUI_ShadowUI",
                          spriteItem("KUI_ShadowUI", {child<orvane::KUIImageChildVO>("img", "Bmp_Dot")}))
                    .item("KUI_LoseHPBubbleUI", bubble("KUI_LoseHPBubbleUI"))
                    .item("KUI_CritHPBubbleUI", bubble("KUI_CritHPBubbleUI"))
                    .item("KUI_AddHPBubbleUI", bubble("KUI_AddHPBubbleUI"))
                    .item("KUI_SimpleBubbleMotion", plainBubble())
                    .picture("Bmp_Fill", 61, 10)
                    .picture("Bmp_Dot", 4, 4)
                    .load();
        orvane::KUIManager::Instance();
    }

    /// The bubble of a state's tip: a background as wide as the widest tip, the text over it.
    static rt::Ref<orvane::KUISpriteLibItemVO> plainBubble() {
        using orvane::test::child;
        auto text = child<orvane::KUILabelChildVO>("txtValue", "", -200, 10);
        text->width = 400;
        text->height = 28;
        text->fontSize = 22;
        return orvane::test::spriteItem("KUI_SimpleBubbleMotion",
                                        {child<orvane::KUIImageChildVO>("mcBg", "Bmp_Fill", -210, 0), text});
    }

    /// Standing (looped), running (looped), the attack running on into standing, and the death
    /// stopping on its last picture.
    void writeClip() {
        std::vector<orvane::test::FramePlan> plan(9);
        plan[0].label = "idle_1";
        plan[1].script = "gotoAndPlay";
        plan[1].argument = "idle_1";
        plan[2].label = "rush";
        plan[3].script = "gotoAndPlay";
        plan[3].argument = "rush";
        plan[4].label = "attack";
        plan[5].script = "gotoAndPlay";
        plan[5].argument = "idle_1";
        plan[6].label = "dead_1";
        plan[8].label = "end_dead_1";
        plan[8].script = "stop";
        writeFile(CLIP, package("Fighter", document("Bmpd_7_Fighter", plan)));
    }

    rt::Ref<CUnitVo> cUnit(const std::string& resource = CLIP) {
        auto row = rt::make<CUnitVo>();
        row->id = 100001;
        row->resource = resource;
        row->moveSpeed = SPEED;
        row->hitX = HIT_X;
        row->hitY = HIT_Y;
        row->hpBarY = HP_BAR_Y;
        row->attackSlot = 800;
        return row;
    }
    rt::Ref<UnitVO> record(int body = BODY) {
        auto unit = rt::make<UnitVO>();
        unit->cunitId = 100001;
        unit->name = "石魔";
        unit->hp = HP;
        unit->body = body;
        unit->attP = ATTACK;
        unit->defenseP = 200;
        unit->crit = 100;
        unit->agility = 120;
        unit->level = 12;
        return unit;
    }
    /// Faces whoever hits it; never goes anywhere by itself.
    static rt::Ref<CAIVo> facingAI() {
        auto ai = rt::make<CAIVo>();
        ai->id = 1;
        ai->hitOnAttack = BaseAI::HIT_FACE;
        return ai;
    }

    /// A unit on the field whose clip has come.
    rt::Ref<TestUnit> makeUnit(int body = BODY, const std::string& resource = CLIP) {
        auto unit = rt::make<TestUnit>(camp, cUnit(resource), record(body), facingAI(), ctrl);
        unit->setX(600);
        unit->setY(600);
        field->addChild(unit);
        made.push_back(unit);
        frames(2);
        return unit;
    }

    static rt::Ref<CStateVo> stateRow(int id, int type) {
        auto row = rt::make<CStateVo>();
        row->id = id;
        row->type = type;
        row->effectUrl = "assets/res/effects/BSNoSuchState.bin";
        row->incompatible = rt::Value::array();
        row->replaceable = rt::Value::array();
        row->ratios = rt::Value::array();
        return row;
    }

    rt::Ref<rt::Sprite> field;
    rt::Ref<RecordingCamp> camp;
    /// The battle area of every unit made here: 0 to 1536.
    rt::Ref<BaseBattleControl> ctrl;
    std::vector<rt::Ref<TestUnit>> made;
};

} // namespace game::test
