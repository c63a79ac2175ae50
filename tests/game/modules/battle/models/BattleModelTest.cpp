/*
 * Checks the battle model against small hand-written config tables: enemy records built from a
 * stage's entries, kill counts, a unit's skills, the ledger of drops and the payout of a stage.
 * The fixture fills the tables and then fetches the model from the registry; each case calls the
 * model directly and reads the records it hands back. The tables are linked by id: a wave unit row
 * names a unit row, which names skill rows, which may name a language row. Changing one id
 * therefore means changing the rows that point to it as well.
 */
#include <gtest/gtest.h>

#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using test::record;
using test::table;

// GOBLIN and WOLF are keys of the wave unit table, and kills are counted under them. The two _UNIT
// ids are keys of the unit table that those rows point to.
constexpr int GOBLIN = 500001;
constexpr int WOLF = 500002;
constexpr int GOBLIN_UNIT = 100101;
constexpr int WOLF_UNIT = 100102;
constexpr int SLASH = 200101;
constexpr int ROAR = 200102;
constexpr int GUARD = 200103;
constexpr int HIDDEN = 200104;
constexpr int BITE = 200105;
constexpr int BATTLE_MODEL_COINS = 150001;
constexpr int POTION = 110001;
constexpr int SWORD = 700001;

// Builds a list of texts, not numbers, so the skill lists of a unit row also exercise the reading
// of ids from text.
rt::Value ids(std::initializer_list<const char*> texts) {
    rt::Value list = rt::Value::array();
    for (const char* text : texts)
        list.push(rt::Value(std::string(text)));
    return list;
}

class BattleModelTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The language rows below have a zh_cn column only, and the expected skill names are taken
        // from it.
        Language::language = "zh_cn";
        test::fillTable<CLanguageDBModel>(table({
            {"891201", record({{"zh_cn", "劈砍"}})},
            {"891202", record({{"zh_cn", "咆哮"}})},
        }));
        // The goblin's hp of 1 is a decoy: the enemy formula must give 738448 at level 100
        // whatever this column holds.
        test::fillTable<CWaveUnitDBModel>(table({
            {std::to_string(GOBLIN),
             record({{"id", GOBLIN}, {"unitId", GOBLIN_UNIT}, {"body", 40}, {"hp", 1}})},
            {std::to_string(WOLF), record({{"id", WOLF}, {"unitId", WOLF_UNIT}, {"body", 0}})},
        }));
        // The "0" between two real ids marks an empty place that must be skipped. BITE is the
        // goblin's attackSkill but is in neither of its lists, so it must not turn up among the
        // enemy's skills. The wolf has no lists at all, and creating it must still work.
        test::fillTable<CUnitDBModel>(table({
            {std::to_string(GOBLIN_UNIT), record({{"id", GOBLIN_UNIT},
                                                  {"quality", 2},
                                                  {"attackSkill", BITE},
                                                  {"attatckSkills", ids({"200101", "0", "200102"})},
                                                  {"defenseSkills", ids({"200103"})}})},
            {std::to_string(WOLF_UNIT), record({{"id", WOLF_UNIT}, {"quality", 0}, {"attackSkill", BITE}})},
        }));
        // Type 1 skills go to the express list and type 2 to the passive one; category 14 keeps
        // HIDDEN out of both. SLASH and BITE share one name id, so a name alone cannot tell them
        // apart and the cases compare ids too.
        test::fillTable<CSkillDBModel>(table({
            {std::to_string(SLASH),
             record({{"id", SLASH}, {"type", 1}, {"category", 1}, {"name_lang_id", 891201}})},
            {std::to_string(ROAR),
             record({{"id", ROAR}, {"type", 1}, {"category", 2}, {"name_lang_id", 891202}})},
            {std::to_string(GUARD), record({{"id", GUARD}, {"type", 2}, {"category", 3}})},
            {std::to_string(HIDDEN), record({{"id", HIDDEN}, {"type", 1}, {"category", 14}})},
            {std::to_string(BITE),
             record({{"id", BITE}, {"type", 1}, {"category", 1}, {"name_lang_id", 891201}})},
        }));
        // One item in each of three tables: the coins and the potion stack in the ledger, while
        // the sword gets a new entry for each add.
        test::fillTable<CUtilityItemDBModel>(table({{"150001", record({{"id", BATTLE_MODEL_COINS}})}}));
        test::fillTable<CItemDBModel>(table({{"110001", record({{"id", POTION}})}}));
        test::fillTable<CEquipmentItemDBModel>(table({{"700001", record({{"id", SWORD}})}}));
        model = registry().fetchModel<BattleModel>();
    }
    // The fixture lets go of the model before the base class tears the content down, so that its
    // own reference does not keep the model alive through it.
    void tearDownContent() override {
        model = nullptr;
        ScreenFixture::tearDownContent();
    }

    // Makes one enemy entry of a stage. Just the wave unit, the level and the two flags vary; the
    // body and the unit id are left out because they come from the wave unit's row.
    static rt::Value entry(int waveUnit, int level, bool boss = false, bool symbol = false) {
        return record({{"id", waveUnit},
                       {"x", 2100.0},
                       {"y", 600.0},
                       {"face", -1},
                       {"level", level},
                       {"isBoss", boss},
                       {"isShowSymbol", symbol},
                       {"giftRule", 7},
                       {"giftTimesMin", 1},
                       {"giftTimesMax", 3},
                       {"name", "哥布林"}});
    }
    // Sets the cid alone, which is what the model needs to find the skill's config row.
    static rt::Ref<SkillVO> skill(int cid) {
        auto vo = rt::make<SkillVO>();
        vo->cid = cid;
        return vo;
    }

    rt::Ref<BattleModel> model;
};

TEST_F(BattleModelTest, AnEnemyRecordTakesItsPlaceFromTheEntryAndItsStatsFromTheEnemyFormula) {
    rt::Ref<CampaignUnitVO> goblin = model->createCampaignUnitVO(entry(GOBLIN, 100));
    EXPECT_EQ(goblin->cwaveVO->id, GOBLIN);
    EXPECT_EQ(goblin->cunitId, GOBLIN_UNIT);
    EXPECT_EQ(goblin->body, 40) << "the wave unit's body";
    EXPECT_EQ(goblin->x, 2100);
    EXPECT_EQ(goblin->y, 600);
    EXPECT_EQ(goblin->face, -1);
    EXPECT_EQ(goblin->name, "哥布林");
    EXPECT_EQ(goblin->giftRule, 7);
    EXPECT_EQ(goblin->giftTimesMin, 1);
    EXPECT_EQ(goblin->giftTimesMax, 3);
    // At level 100 the level factor is 1, so each stat is round(A + C) x (1 + quality / 10), the
    // wave unit's own hp column (1) being unused; quality 2 gives the factor 1.2.
    EXPECT_EQ(goblin->attP, 77288);     // 64407 x 1.2
    // The product is cut to its whole part, not rounded: 23429 x 1.2 is 28114.8 and 615374 x 1.2
    // is 738448.8, which rounding would turn into 28115 and 738449.
    EXPECT_EQ(goblin->defenseP, 28114); // 23429 x 1.2
    EXPECT_EQ(goblin->agility, 35162);  // 29302 x 1.2
    EXPECT_EQ(goblin->crit, 35144);     // 29287 x 1.2
    EXPECT_EQ(goblin->hp, 738448);      // 615374 x 1.2
    EXPECT_EQ(goblin->mp, 0);

    // Attack skills then defence skills, skipping 0, each a record of the entry.
    ASSERT_EQ(goblin->skills.size(), 3u);
    int expected[] = {SLASH, ROAR, GUARD};
    for (std::size_t i = 0; i < 3; ++i) {
        rt::Ref<SkillVO> one = goblin->skills[i].as<SkillVO>();
        ASSERT_TRUE(one);
        EXPECT_EQ(one->cid, expected[i]);
        // These records are built from config and carry the id -1. Both beastId and roleId hold
        // the wave unit's id, not the enemy's own running id or its unit id.
        EXPECT_EQ(one->id, -1);
        EXPECT_EQ(one->level, 100);
        EXPECT_EQ(one->beastId, GOBLIN);
        EXPECT_EQ(one->roleId, GOBLIN);
    }
    EXPECT_EQ(goblin->skills[0].as<SkillVO>()->name, "劈砍");
    EXPECT_EQ(goblin->skills[2].as<SkillVO>()->type, 2);
}

// The symbol is shown when either flag is set. The third case, a boss whose entry says no symbol,
// is the one that tells this rule from a plain copy of the flag.
TEST_F(BattleModelTest, EveryEnemyOfTheRunHasItsOwnIdAndABossAlwaysShowsItsSymbol) {
    struct Case {
        bool boss, symbol, shown;
    };
    // Starting at 0 and asking for a greater id each time demands positive, rising ids, which is
    // stricter than their merely being different.
    int last = 0;
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                          Case{true, true, true}}) {
        rt::Ref<CampaignUnitVO> enemy = model->createCampaignUnitVO(entry(WOLF, 10, c.boss, c.symbol));
        EXPECT_EQ(enemy->isBoss, c.boss);
        EXPECT_EQ(enemy->isShowSymbol, c.shown) << "boss " << c.boss << ", symbol " << c.symbol;
        EXPECT_GT(enemy->id, last);
        last = enemy->id;
    }
}

// The two goblins are separate records with different levels, yet they share one count: two kills
// of the first and one of the second give 3. The wolf comes first because it was killed first,
// although its id is the larger; a result sorted by id would fail here.
TEST_F(BattleModelTest, KillsAreCountedByWaveUnitInTheOrderOfTheirFirstKill) {
    rt::Ref<CampaignUnitVO> wolf = model->createCampaignUnitVO(entry(WOLF, 5));
    rt::Ref<CampaignUnitVO> goblin = model->createCampaignUnitVO(entry(GOBLIN, 5));
    rt::Ref<CampaignUnitVO> secondGoblin = model->createCampaignUnitVO(entry(GOBLIN, 6));
    model->cumulateKill(*wolf);
    model->cumulateKill(*goblin);
    model->cumulateKill(*secondGoblin);
    model->cumulateKill(*wolf);
    model->cumulateKill(*goblin);
    std::vector<rt::Ref<RewardVO>> kills = model->kills();
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_EQ(kills[0]->cid, WOLF);
    EXPECT_EQ(kills[0]->qty, 2);
    EXPECT_EQ(kills[1]->cid, GOBLIN);
    EXPECT_EQ(kills[1]->qty, 3);

    model->clearData();
    EXPECT_TRUE(model->kills().empty());
}

TEST_F(BattleModelTest, ExtendSkillsSplitIntoExpressAndPassiveInOrderLeavingCategory14Out) {
    rt::Value skills = rt::Value::array();
    // The passive GUARD leads the list, so the split cannot lean on the input's order. 999999 has
    // no skill row and must be passed over without ending the loop, since ROAR after it is still
    // expected.
    for (int cid : {GUARD, SLASH, HIDDEN, 999999, ROAR})
        skills.push(rt::Value(skill(cid)));
    BattleUnitSkills express, passive;
    model->createUnitExtendSkills(skills, express, passive);
    ASSERT_EQ(express.size(), 2u);
    EXPECT_EQ(express[0]->cdata->id, SLASH);
    EXPECT_EQ(express[1]->cdata->id, ROAR);
    // Index 4 is ROAR's place in the input, counting the two entries that were left out.
    EXPECT_EQ(express[1]->data, skills[4].as<SkillVO>()) << "the unit's own record";
    ASSERT_EQ(passive.size(), 1u);
    EXPECT_EQ(passive[0]->cdata->id, GUARD);
}

TEST_F(BattleModelTest, TheNormalAttackIsARecordOfTheUnitsAttackSkillAtItsLevel) {
    auto unit = rt::make<UnitVO>();
    // The id, the owner and the level are three different numbers, so that a mix-up between
    // beastId, roleId and level would show.
    unit->id = 42;
    unit->ownerId = 7;
    unit->level = 12;
    // The skill comes from the attackSkill of the config row passed in; the unit itself supplies
    // just its ids and its level, which also serves as the maximum level.
    rt::Ref<BattleUnitSkillVO> attack = model->createUnitNormalSkill(*unit, *model->getCUnit(GOBLIN_UNIT));
    EXPECT_EQ(attack->cdata->id, BITE);
    EXPECT_EQ(attack->data->cid, BITE);
    EXPECT_EQ(attack->data->id, -1);
    EXPECT_EQ(attack->data->beastId, 42);
    EXPECT_EQ(attack->data->roleId, 7);
    EXPECT_EQ(attack->data->level, 12);
    EXPECT_EQ(attack->data->maxLevel, 12);
    EXPECT_EQ(attack->data->name, "劈砍");
    EXPECT_EQ(attack->data->type, 1);
}

TEST_F(BattleModelTest, TheLedgerStacksCoinsAndPropsButKeepsEveryOtherItemAPiece) {
    EXPECT_EQ(model->addDropGiftById(BATTLE_MODEL_COINS, 30)->num, 30);
    // A refused add returns null and leaves no entry behind, as the full list at the end confirms.
    EXPECT_FALSE(model->addDropGiftById(BATTLE_MODEL_COINS, 0)) << "nothing for a count of 0";
    EXPECT_FALSE(model->addDropGiftById(999001, 5)) << "nothing for an id without a record";
    EXPECT_EQ(model->addDropGiftById(SWORD, 3)->num, 1) << "a piece whatever the count";
    EXPECT_EQ(model->addDropGiftById(POTION, 2)->num, 2);
    // The coins are found again after other items were added: 30 + 12 = 42 in the same entry.
    EXPECT_EQ(model->addDropGiftById(BATTLE_MODEL_COINS, 12)->num, 42);
    EXPECT_EQ(model->addDropGiftById(POTION, 1)->num, 3);
    EXPECT_EQ(model->addDropGiftById(SWORD, 1)->num, 1);

    std::vector<rt::Ref<RewardVO>> rewards = model->getCurrentRewards();
    std::vector<std::pair<int, int>> got;
    for (const rt::Ref<RewardVO>& reward : rewards)
        got.emplace_back(reward->cid, reward->qty);
    // Entries stand in the order of their first add, so the coins stay in front although they grew
    // later. The two sword adds make two entries of 1, the first of them despite its count of 3.
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{
                       {BATTLE_MODEL_COINS, 42}, {SWORD, 1}, {POTION, 3}, {SWORD, 1}}));
}

// There are two ways to empty the ledger. clearCurrentRewards puts a new list in place and leaves
// the old one to whoever holds it; clearData empties the present list, so its holders see it
// become empty.
TEST_F(BattleModelTest, ANewLedgerLeavesTheOldListToItsReaderAndClearingEmptiesTheCurrentOne) {
    model->addDropGiftById(BATTLE_MODEL_COINS, 30);
    std::shared_ptr<BattleDropItems> shown = model->itemsCollected();
    model->clearCurrentRewards();
    EXPECT_EQ(shown->size(), 1u) << "the old list is left as it was";
    EXPECT_TRUE(model->itemsCollected()->empty());
    // The running stack must be forgotten together with the list; otherwise these 5 coins would
    // join the earlier 30 and give 35.
    EXPECT_EQ(model->addDropGiftById(BATTLE_MODEL_COINS, 5)->num, 5) << "the stack starts again";

    std::shared_ptr<BattleDropItems> current = model->itemsCollected();
    model->clearData();
    EXPECT_TRUE(current->empty()) << "emptied in place";
    EXPECT_EQ(model->itemsCollected(), current);
    // The same holds after clearData: a stack that survived it would give 5 + 4 = 9.
    EXPECT_EQ(model->addDropGiftById(BATTLE_MODEL_COINS, 4)->num, 4);
}

TEST_F(BattleModelTest, ACampaignBattleGivesItsStagesExperienceAndCoinsAndOtherKindsNone) {
    auto row = rt::make<CStageVo>();
    row->experience = 120;
    row->coins = 300;
    // The payout is read through the campaign model's current stage, so that must be set before
    // the amounts are asked for. The stage item is built with null as its first argument, as the
    // config row is enough here.
    registry().fetchModel<CampaignModel>()->currentStage = rt::make<StageItemVO>(nullptr, row);
    model->setBattleType(BattleType::CAMPAIGN);
    EXPECT_EQ(model->experience(), 120);
    EXPECT_EQ(model->coins(), 300);
    // The stage stays set, so the zeros that follow come from the battle type alone.
    model->setBattleType(BattleType::CHALLENGE);
    EXPECT_EQ(model->experience(), 0);
    EXPECT_EQ(model->coins(), 0);
}

} // namespace
} // namespace game
