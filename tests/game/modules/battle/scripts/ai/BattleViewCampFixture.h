/*
 * Puts a main role and a running fight in place before each test. Two skill rows and one unit row
 * go into the config tables, the role's record goes to MainModel, and only then is the battle
 * shown and the fight started. Teardown drops the role and releases the Calculator before the base
 * fixture clears its content.
 */
#pragma once
// Camps in a shown battle view: small skill and unit tables and the role of the main model.

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"

namespace game::test {

class BattleViewCampFixture : public BattleViewFixture {
protected:
    static constexpr int ROLE_ROW = 20;
    static constexpr int HIT = 1;
    static constexpr int EXPRESS = 3;

    void SetUp() override {
        BattleViewFixture::SetUp();
        rt::Value fullPower = rt::Value::array({"1|0|0"});
        fillTable<CSkillDBModel>(table({
            {"1", record({{"id", HIT}, {"type", 1}, {"category", 1}, {"ratios", fullPower}})},
            {"3", record({{"id", EXPRESS}, {"type", 1}, {"category", 1}, {"ratios", fullPower}})},
        }));
        fillTable<CUnitDBModel>(table({
            {"20", record({{"id", ROLE_ROW},
                           {"attackSkill", HIT},
                           {"attatckSkills", rt::Value::array({HIT, EXPRESS, 5})},
                           {"moveSpeed", 10},
                           {"attackSlot", 500},
                           {"resource", "assets/res/units/none.bin"}})},
        }));
        Calculator::init();
        role = rt::make<RoleVO>();
        role->id = 77;
        role->cunitId = ROLE_ROW;
        role->hp = 1000;
        role->attP = 100;
        role->level = 10;
        role->agility = 100;
        role->body = 100;
        // The record is complete when it is handed over, and showBattle comes after it, so a view
        // that reads the role while it is built finds these values.
        registry().fetchSingleton<MainModel>()->setCurrentRoleVO(role);
        showBattle();
        startFight();
    }
    void tearDownContent() override {
        role = nullptr;
        Calculator::release();
        BattleViewFixture::tearDownContent();
    }
    /// Kills a unit at once, as a hit does.
    static void kill(Unit& unit) {
        // The damage equals all the hp left. The ASSERT below leaves only this helper when it
        // fails; the calling test runs on.
        unit.hurt(unit.hp(), 0, nullptr, false, false, false);
        ASSERT_EQ(unit.state(), UnitState::DEAD);
    }
    // Shares the role's unit row, so no further row is needed; 500 hp is half the role's 1000.
    static rt::Ref<UnitVO> unitRecord(int id, int hp = 500) {
        auto record = rt::make<UnitVO>();
        record->id = id;
        record->cunitId = ROLE_ROW;
        record->hp = hp;
        record->level = 10;
        return record;
    }

    rt::Ref<RoleVO> role;
};

} // namespace game::test
