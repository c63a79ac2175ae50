#pragma once
// Two enemy camps facing each other without a battle view (so the battle area has no edge),
// small skill, unit and AI tables, and fighters made on them with the stats a test gives. The
// host's random source can be seeded so that its next draws fall where a test wants them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/BotUnit.h"
#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "runtime/host/Random.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"

namespace game::test {

/// An AI whose protected steps a test may call.
class OpenAI : public BaseAI {
public:
    OpenAI(rt::Ref<Unit> owner, rt::Ref<CAIVo> record) : BaseAI(std::move(owner), std::move(record)) {}

    using BaseAI::_chooseWhatToDo;
    using BaseAI::_getMatchEnemy;
    using BaseAI::_setForAutoExpressSkill;
    using BaseAI::strikingX;

    void setControl(BaseBattleControl* control) { m_battleCtrl = rt::Ref<BaseBattleControl>(control); }

    bool stareWaiting() {
        return orvane::GTimerManager::Instance().hasTimeout(
            orvane::handler<BaseAI>(this, &OpenAI::onStareOver));
    }
};

/// An enemy of a wave driven by an OpenAI.
class OpenBot : public BotUnit {
public:
    OpenBot(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> row, rt::Ref<CampaignUnitVO> entry, rt::Ref<CAIVo> ai)
        : BotUnit(std::move(camp), std::move(row), std::move(entry), std::move(ai)) {}

    OpenAI& ai() const { return static_cast<OpenAI&>(*ctrlAI()); }

protected:
    rt::Ref<BaseAI> _createAI() override { return rt::make<OpenAI>(this, aiVO()); }
};

/// A wave camp into which a test puts its fighters.
class OpenCamp : public BotsCamp {
public:
    OpenCamp() : BotsCamp(nullptr) {}
    void add(const rt::Ref<Unit>& unit) { addUnit(unit); }
};

class BattleAIFixture : public ScreenFixture {
protected:
    /// Skill rows: a normal hit of the attack's full power, the same that knocks up, an express
    /// skill, a passive that always makes its owner immune and one that takes a quarter off.
    static constexpr int HIT = 1;
    static constexpr int FLOAT_HIT = 2;
    static constexpr int EXPRESS = 3;
    static constexpr int PASSIVE = 4;
    static constexpr int QUARTER_OFF = 5;
    /// Passives of the damage path: a fifth off, half off, never immune, and a slow on every hit.
    static constexpr int FIFTH_OFF = 6;
    static constexpr int HALF_OFF = 7;
    static constexpr int NEVER_IMMUNE = 8;
    static constexpr int SLOW_ON_HIT = 9;
    /// The state row of that slow.
    static constexpr int SLOW_STATE = 700001;
    /// Unit rows with those normal attacks.
    static constexpr int FIGHTER = 10;
    static constexpr int FLOATER = 11;
    static constexpr int SPEED = 10;
    static constexpr int ATTACK_SLOT = 500;
    /// Wave units and AI rows of the tables.
    static constexpr int WAVE_UNIT = 500001;
    static constexpr int GUIDE_WAVE_UNIT = 500002;
    static constexpr int AI_ROW = 600001;
    static constexpr int GUIDE_AI_ROW = 600009;

    void SetUp() override {
        ScreenFixture::SetUp();
        rt::Value fullPower = rt::Value::array({"1|0|0"});
        fillTable<CSkillDBModel>(table({
            {"1", record({{"id", HIT}, {"type", 1}, {"category", 1}, {"ratios", fullPower}})},
            {"2",
             record(
                 {{"id", FLOAT_HIT}, {"type", 1}, {"category", 1}, {"ratios", fullPower}, {"beatFloat", 1}})},
            {"3", record({{"id", EXPRESS}, {"type", 1}, {"category", 1}, {"ratios", fullPower}})},
            {"4", record({{"id", PASSIVE}, {"type", 2}, {"category", 20}, {"ratios", fullPower}})},
            {"5", percentPassive(QUARTER_OFF, 21, 25)},
            {"6", percentPassive(FIFTH_OFF, 21, 20)},
            {"7", percentPassive(HALF_OFF, 21, 50)},
            {"8", percentPassive(NEVER_IMMUNE, 20, 0)},
            {"9", percentPassive(SLOW_ON_HIT, 8, 100)},
        }));
        fillTable<CUnitDBModel>(table({
            {"10", unitRow(FIGHTER, HIT)},
            {"11", unitRow(FLOATER, FLOAT_HIT)},
        }));
        fillTable<CWaveUnitDBModel>(table({
            {"500001", record({{"id", WAVE_UNIT}, {"unitId", FIGHTER}, {"aiId", AI_ROW}, {"body", 1000}})},
            {"500002",
             record({{"id", GUIDE_WAVE_UNIT}, {"unitId", FIGHTER}, {"aiId", GUIDE_AI_ROW}, {"body", 1000}})},
        }));
        rt::Value standing = rt::Value::array({"100:100000", "0", "0"});
        auto aiTableRow = [&](int id) {
            return record({{"id", id},
                           {"searchingType", 1},
                           {"attackOdds", 1},
                           {"onStart", standing},
                           {"onEndInaction", standing},
                           {"onTrackLost", standing},
                           {"onTargetDead", standing},
                           {"onTargetLost", standing},
                           {"onCancelAttack", standing}});
        };
        fillTable<CAIDBModel>(table({{"600001", aiTableRow(AI_ROW)}, {"600009", aiTableRow(GUIDE_AI_ROW)}}));
        Calculator::init();
        field = layer();
        linkCamps();
    }
    void tearDownContent() override {
        mine->dispose();
        theirs->dispose();
        // The dead that left their camp: without a view nobody else disposes them.
        while (field->numChildren() > 0) {
            rt::Ref<rt::DisplayObject> child(&field->getChildAt(0));
            field->removeChildAt(0);
            child->dispose();
        }
        mine = nullptr;
        theirs = nullptr;
        field = nullptr;
        Calculator::release();
        ScreenFixture::tearDownContent();
    }

    /// Both camps anew, empty and linked; the old ones are disposed with their units.
    void freshCamps() {
        mine->dispose();
        theirs->dispose();
        linkCamps();
    }
    void linkCamps() {
        mine = rt::make<OpenCamp>();
        theirs = rt::make<OpenCamp>();
        mine->setTargetCamp(theirs.get());
        theirs->setTargetCamp(mine.get());
    }

    /// A passive row whose ratio is `hundredths` / 100 at every level.
    static rt::Value percentPassive(int id, int category, int hundredths) {
        return record({{"id", id},
                       {"type", 2},
                       {"category", category},
                       {"valueType", 1},
                       {"ratios", rt::Value::array({"0|1|1|0|1|" + std::to_string(hundredths)})}});
    }

    static rt::Value unitRow(int id, int attackSkill) {
        return record({{"id", id},
                       {"attackSkill", attackSkill},
                       {"moveSpeed", SPEED},
                       {"attackSlot", ATTACK_SLOT},
                       {"resource", "assets/res/units/none.bin"}});
    }

    /// The numbers of one fighter.
    struct Stats {
        int attP = 1000;
        int defenseP = 400;
        int agility = 100;
        int crit = 100;
        int hp = 100000;
        int level = 10;
        int body = 1000;
        double x = 500;
        double y = 600;
        int face = 1;
        std::vector<int> skills;
    };

    static rt::Ref<CampaignUnitVO> entryOf(const Stats& stats, int waveUnit = WAVE_UNIT) {
        auto entry = rt::make<CampaignUnitVO>();
        entry->attP = stats.attP;
        entry->defenseP = stats.defenseP;
        entry->agility = stats.agility;
        entry->crit = stats.crit;
        entry->hp = stats.hp;
        entry->level = stats.level;
        entry->body = stats.body;
        entry->x = rt::toInt(stats.x);
        entry->y = rt::toInt(stats.y);
        entry->face = stats.face;
        entry->cunitId = FIGHTER;
        entry->cwaveVO =
            orvane::MVCCharge::Instance().fetchSingleton<CWaveUnitDBModel>()->getCWaveUnitVo(waveUnit);
        std::vector<rt::Value> skills;
        for (int cid : stats.skills) {
            auto skill = rt::make<SkillVO>();
            skill->cid = cid;
            skill->level = stats.level;
            skills.emplace_back(skill);
        }
        entry->skills = rt::Value::array(std::move(skills));
        return entry;
    }

    /// An AI row: all six lists the same unless changed afterwards.
    static rt::Ref<CAIVo> aiRow(std::vector<std::string> list = {"0:0", "0:0", "100"},
                                int searchingType = 1) {
        auto row = rt::make<CAIVo>();
        std::vector<rt::Value> entries(list.begin(), list.end());
        rt::Value choices = rt::Value::array(entries);
        row->onStart = row->onEndInaction = row->onTrackLost = row->onTargetDead = row->onTargetLost =
            row->onCancelAttack = choices;
        row->searchingType = searchingType;
        row->attackOdds = 1;
        row->id = AI_ROW;
        return row;
    }
    static rt::Value listOf(std::vector<std::string> list) {
        std::vector<rt::Value> entries(list.begin(), list.end());
        return rt::Value::array(entries);
    }

    rt::Ref<OpenBot> fighter(OpenCamp& camp, const Stats& stats, rt::Ref<CAIVo> ai = nullptr,
                             int unitRow = FIGHTER) {
        rt::Ref<CUnitVo> row = registry().fetchSingleton<CUnitDBModel>()->getCUnitVo(unitRow);
        auto unit = rt::make<OpenBot>(rt::Ref<BaseCamp>(&camp), row, entryOf(stats), ai ? ai : aiRow());
        camp.add(unit);
        field->addChild(unit);
        return unit;
    }

    /// Seeds the host so that its next draws fall each in its range [low, high); answers them.
    std::vector<double> seedDraws(const std::vector<std::pair<double, double>>& ranges) {
        for (std::uint64_t seed = 1; seed < 10'000'000; ++seed) {
            rt::Random probe(seed);
            std::vector<double> draws;
            for (const auto& [low, high] : ranges) {
                double r = probe.next();
                if (r < low || r >= high)
                    break;
                draws.push_back(r);
            }
            if (draws.size() == ranges.size()) {
                host_->randomSource().reseed(seed);
                return draws;
            }
        }
        ADD_FAILURE() << "no seed gives those draws";
        return {};
    }
    /// Seeds the host so that the next draw, times 100, is r.
    void seedPercent(int r) { seedDraws({{r / 100.0, (r + 1) / 100.0}}); }

    /// Stands for the battle field: units fade out only on the stage.
    rt::Ref<rt::Sprite> field;
    rt::Ref<OpenCamp> mine;
    rt::Ref<OpenCamp> theirs;
};

} // namespace game::test
