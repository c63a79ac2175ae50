#pragma once
// Skills on the field of a real battle view: the two sides of test units stand on its units layer
// and the effects go to its layers, as in a battle. The map is in before a test begins.

#include <string>
#include <vector>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/skill/effects/IngulfEffect.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "tests/game/modules/battle/scripts/skill/SkillFixture.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"

namespace game::test {

class FieldSkillFixture : public BattleViewFixture, protected SkillSides {
protected:
    static constexpr int GROUND = 600;

    void tearDownContent() override {
        disposeSides();
        VirtualUnit::clearUnits();
        BattleViewFixture::tearDownContent();
    }

    /// Shows the battle with its map in and makes the two sides on its field; no virtual unit
    /// stands yet.
    void showTheField() {
        showBattle();
        field()->complete();
        frames(1);
        makeSides(view);
        VirtualUnit::clearUnits();
    }

    static std::string effectUrl(const std::string& name) { return std::string(EffectUrl::FOLDER) + name; }
    void writeClip(const std::string& url, const std::string& stem,
                   const std::vector<orvane::test::FramePlan>& plan) {
        writeFile(url, package(stem, document("Bmpd_9_" + stem, plan)));
    }
    /// A whirl of eight frames: the loop of "else_start_1" to "else_hide_1" that returns by
    /// itself once, then two frames of hiding and the end.
    static std::vector<orvane::test::FramePlan> whirlPlan() {
        std::vector<orvane::test::FramePlan> plan(8);
        plan[1].label = IngulfEffect::LOOP_LABEL;
        plan[3].script = "gotoAndPlay";
        plan[3].argument = rt::Value(IngulfEffect::LOOP_LABEL);
        plan[4].label = IngulfEffect::HIDE_LABEL;
        plan[6].label = IngulfEffect::END_LABEL;
        return plan;
    }

    /// A unit of a side standing at (x, y), facing right.
    rt::Ref<SkillTestUnit> unitAt(SkillTestCamp& side, double x, double y = GROUND, int hp = 1000) {
        auto row = rt::make<CUnitVo>();
        row->resource = "assets/res/units/None.bin";
        auto record = rt::make<UnitVO>();
        record->hp = hp;
        auto unit = rt::make<SkillTestUnit>(rt::Ref<BaseCamp>(&side), row, record);
        unit->setX(x);
        unit->setY(y);
        side.add(unit);
        return unit;
    }
};

} // namespace game::test
