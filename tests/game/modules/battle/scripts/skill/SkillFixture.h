#pragma once
// Skills among real units on the headless host: two sides of test units whose AI records every
// hit it is asked to settle, a battle control with a plain battle area that counts its shakes,
// and helpers that make a skill of any kind for a caster. Units stand without a clip (every label
// is then missing) unless a test gives one its animation.

#include <string>
#include <utility>
#include <vector>

#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CState.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"

namespace game::test {

/// Settles nothing: it notes each hit and answers the value the test set.
class RecordingAI : public BaseAI {
public:
    explicit RecordingAI(rt::Ref<Unit> owner) : BaseAI(std::move(owner), rt::make<CAIVo>()) {}

    int hurtTarget(Unit* target, BattleUnitSkillVO*, int) override {
        hits.emplace_back(target);
        return value;
    }
    int hitsOn(const Unit* target) const {
        int count = 0;
        for (const rt::Weak<Unit>& hit : hits)
            count += hit.get() == target ? 1 : 0;
        return count;
    }

    std::vector<rt::Weak<Unit>> hits;
    int value = 10;
};

class SkillTestUnit : public Unit {
public:
    SkillTestUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> row, rt::Ref<UnitVO> record)
        : Unit(std::move(camp), std::move(row), std::move(record)) {}

    RecordingAI& recorder() const { return static_cast<RecordingAI&>(*ctrlAI()); }
    void giveClip(const rt::Ref<orvane::BmpMC>& clip) { _onUILoaded(clip); }
    /// The MP that states have given.
    void addMP(int amount) override { mpGiven += amount; }
    int mpGiven = 0;

protected:
    rt::Ref<BaseAI> _createAI() override { return rt::make<RecordingAI>(rt::Ref<Unit>(this)); }
};

/// A side on the view's field, or on none.
class SkillTestCamp : public BaseCamp {
public:
    explicit SkillTestCamp(int type, rt::Ref<BattleView> view = nullptr) : BaseCamp(std::move(view), type) {}
    void add(const rt::Ref<Unit>& unit) { addUnit(unit); }
};

/// The two sides of a skill test, each the other's target, and the skills it made, which the
/// test's end lets go of.
class SkillSides {
protected:
    void makeSides(const rt::Ref<BattleView>& view = nullptr) {
        users = rt::make<SkillTestCamp>(UnitCamp::USER, view);
        bots = rt::make<SkillTestCamp>(UnitCamp::AI, view);
        users->setTargetCamp(bots.get());
        bots->setTargetCamp(users.get());
    }
    void disposeSides() {
        for (rt::Ref<BaseSkill>& skill : skills)
            skill->dispose();
        skills.clear();
        users->dispose();
        bots->dispose();
        users = nullptr;
        bots = nullptr;
    }

    rt::Ref<SkillTestCamp> users;
    rt::Ref<SkillTestCamp> bots;
    std::vector<rt::Ref<BaseSkill>> skills;
};

/// The battle area runs from LEFT to RIGHT, both ends outside.
class SkillTestControl : public BaseBattleControl {
    RT_CLASS(SkillTestControl, BaseBattleControl, "game.test")

public:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 3000;

    bool checkInBattleArea(double x) const override { return x > LEFT && x < RIGHT; }
    bool canMoveTo(double x) const override { return checkInBattleArea(x); }
    int getBattleLeft() const override { return LEFT; }
    int getBattleRight() const override { return RIGHT; }
    void shakeScreen(int milliseconds) override { shakes.push_back(milliseconds); }

    std::vector<int> shakes;
};

class SkillFixture : public ScreenFixture, protected SkillSides {
protected:
    static constexpr int MAP_HEIGHT = 768;
    static constexpr int GROUND = 600;
    static constexpr int SHAKE_MS = 200;

    void SetUp() override {
        // What an earlier test left in the registry or waiting to be freed goes before this one
        // counts its objects.
        orvane::MVCCharge::Instance().dispose();
        orvane::GTimerManager::Instance().disposeAll();
        orvane::EnterFrame::Instance().removeAll();
        rt::Object::collect();
        ScreenFixture::SetUp();
        BattleView::setMapHeight(MAP_HEIGHT);
        makeSides();
        control = rt::make<SkillTestControl>();
    }
    void tearDownContent() override {
        disposeSides();
        control->dispose();
        control = nullptr;
        BattleView::setMapHeight(0);
        ScreenFixture::tearDownContent();
    }

    /// A unit of a side standing at (x, y), facing right.
    rt::Ref<SkillTestUnit> unitAt(SkillTestCamp& side, double x, double y = GROUND, int hp = 1000) {
        auto row = rt::make<CUnitVo>();
        row->resource = "assets/res/units/None.bin";
        row->moveSpeed = 8;
        auto record = rt::make<UnitVO>();
        record->hp = hp;
        record->attP = 100;
        record->body = 10;
        auto unit = rt::make<SkillTestUnit>(rt::Ref<BaseCamp>(&side), row, record);
        unit->setX(x);
        unit->setY(y);
        side.add(unit);
        // On the stage, where the animation player plays clips.
        stage().addChild(unit);
        return unit;
    }

    /// A unit of the player's side at x whose animation has "skill_1" on its third picture and
    /// "skill_1_action" on its fifth, each picture held slow + 1 frames.
    rt::Ref<SkillTestUnit> casterWithClip(double x, int slow = 0) {
        std::vector<orvane::test::FramePlan> plan(10);
        plan[0].label = "idle_1";
        plan[2].label = "skill_1";
        plan[4].label = "skill_1_action";
        plan[6].label = "attack";
        plan[8].label = "dead_1";
        const std::string url = "assets/res/units/Caster" + std::to_string(slow) + ".bin";
        const std::string stem = "Bmpd_7_Caster" + std::to_string(slow);
        writeFile(url, package(stem, document(stem, plan, slow)));
        rt::Ref<SkillTestUnit> caster = unitAt(*users, x);
        orvane::BmpPlayer::Instance().createMCByUrl(
            url, orvane::BmpPlayer::ClipCallback::fn(
                     [caster](const rt::Ref<orvane::BmpMC>& clip) { caster->giveClip(clip); }));
        for (int i = 0; i < 5 && !caster->isUILoaded(); ++i)
            frames(1);
        return caster;
    }

public:
    /// A static skill row of the category, shaking the screen for SHAKE_MS.
    static rt::Ref<BattleUnitSkillVO> pairing(int id = 300001, int category = 1) {
        auto row = rt::make<CSkillVo>();
        row->id = id;
        row->category = category;
        row->screenShakeDuration = SHAKE_MS;
        auto record = rt::make<SkillVO>();
        record->cid = id;
        record->level = 1;
        return rt::make<BattleUnitSkillVO>(row, record);
    }

protected:
    /// A skill of the kind for the caster, working in the test's control; disposed at the end.
    template <class Kind>
    rt::Ref<Kind> skillOf(Unit& caster, rt::Ref<SkillCfgVO> cfg,
                          rt::Ref<BattleUnitSkillVO> skill = pairing()) {
        auto made = rt::make<Kind>(caster.ctrlAI(), std::move(skill), std::move(cfg));
        made->setBattleCtrl(control.get());
        skills.push_back(made);
        return made;
    }

    /// State rows of the data base.
    void stateRows(std::initializer_list<std::pair<std::string, rt::Value>> rows) {
        fillTable<CStateDBModel>(table(rows));
    }

    rt::Ref<SkillTestControl> control;
};

} // namespace game::test
