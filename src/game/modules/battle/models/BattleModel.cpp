/*
 * Keeps what a battle gathers and builds the records its units fight with. Enemy entries become
 * CampaignUnitVOs by joining the wave, unit and skill tables, and their skills are later paired
 * with table rows and sorted into express and passive lists. Drops go into an ordered list with an
 * index of stacks beside it, and kills into a ledger keyed by wave unit; the list and the index
 * must be reset together. The kind of battle decides which stage or cave row gives experience and
 * coins.
 */
#include "game/modules/battle/models/BattleModel.h"

#include "game/common/language/Language.h"
#include "game/common/utils/Calculator.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/commands/BattleRevieCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/modules/config/models/tables/CState.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

/// The kinds of the enemy stat formula.
constexpr int STAT_ATTACK = 1;
constexpr int STAT_DEFENCE = 2;
constexpr int STAT_AGILITY = 3;
constexpr int STAT_CRIT = 4;
constexpr int STAT_HP = 5;
constexpr int STAT_MP = 6;
/// The record id of a skill that the server does not hold.
constexpr int NO_RECORD_ID = -1;

/// The ids of a list of skill ids (numbers or decimal texts), in order.
std::vector<int> idsOf(const rt::Value& list) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < list.size(); ++i)
        ids.push_back(list[i].toInt());
    return ids;
}

} // namespace

void BattleModel::declare(rt::Describer<BattleModel>& d) {
    orvane::inject(d, "cwaveDB", &BattleModel::cwaveDB);
    orvane::inject(d, "aiDB", &BattleModel::aiDB);
    orvane::inject(d, "cunitDB", &BattleModel::cunitDB);
    orvane::inject(d, "cskillDB", &BattleModel::cskillDB);
    orvane::inject(d, "cstateDB", &BattleModel::cstateDB);
    orvane::inject(d, "cgiftRuleDB", &BattleModel::cgiftRuleDB);
    orvane::inject(d, "cgiftPoolDB", &BattleModel::cgiftPoolDB);
}

// The list must exist from the start, because the gift methods dereference it without a check.
// Wherever it is replaced below, it gets a new empty list, not null.
BattleModel::BattleModel() : itemsCollected_(std::make_shared<BattleDropItems>()) {}

BattleModel::~BattleModel() = default;

rt::Ref<MainModel> BattleModel::mainModel() const {
    return mvcCharge().fetchModel<MainModel>();
}

rt::Ref<BagModel> BattleModel::bagModel() const {
    return mvcCharge().fetchModel<BagModel>();
}

// Only a campaign stage gives any; a cave level gives its own (caveLevelRow).
rt::Ref<CStageVo> BattleModel::currentStageRow() const {
    // The kind is tested first, so a stage still selected in the campaign model gives nothing to
    // another kind of battle.
    if (battleType_ != BattleType::CAMPAIGN || !mvcCharge().hasModel(rt::classInfo<CampaignModel>()))
        return nullptr;
    rt::Ref<StageItemVO> stage = mvcCharge().fetchModel<CampaignModel>()->currentStage;
    return stage ? stage->cdata : nullptr;
}

// The beast cave: the row of the level being fought.
rt::Ref<CwudishouxueVo> BattleModel::caveLevelRow() const {
    if (battleType_ != BattleType::WUDISHOUXUE || !mvcCharge().hasModel(rt::classInfo<WudishouxueModel>()))
        return nullptr;
    const rt::Ref<WudishouxueLevelVO>& level = mvcCharge().fetchModel<WudishouxueModel>()->levelForFighting();
    return level ? level->cdata : nullptr;
}

int BattleModel::experience() const {
    // The two row lookups demand different kinds of battle, so at most one finds a row. With
    // neither, the result is 0; coins() works the same way.
    if (rt::Ref<CwudishouxueVo> cave = caveLevelRow())
        return cave->exp;
    rt::Ref<CStageVo> stage = currentStageRow();
    return stage ? stage->experience : 0;
}

int BattleModel::coins() const {
    if (rt::Ref<CwudishouxueVo> cave = caveLevelRow())
        return cave->coins;
    rt::Ref<CStageVo> stage = currentStageRow();
    return stage ? stage->coins : 0;
}

// ---- kills ----

std::vector<rt::Ref<RewardVO>> BattleModel::kills() const {
    return killLedger_.values();
}

void BattleModel::cumulateKill(const CampaignUnitVO& enemy) {
    // The wave row's id is the ledger's key, so an enemy without that row is not counted.
    if (!enemy.cwaveVO)
        return;
    int waveUnit = enemy.cwaveVO->id;
    // The lookup gives access to the stored record, which is raised in place. Three kills of wave
    // unit 7 leave one record with cid 7 and qty 3.
    if (rt::Ref<RewardVO>* record = killLedger_.lookup(waveUnit)) {
        ++(*record)->qty;
        return;
    }
    auto record = rt::make<RewardVO>();
    record->cid = waveUnit;
    record->qty = 1;
    killLedger_.add(waveUnit, record);
}

// ---- tables ----

rt::Ref<CUnitVo> BattleModel::getCUnit(int id) const {
    // Id 0 stands for the player's own role, whose row comes from the main model and not from the
    // unit table.
    if (id == 0)
        return mainModel()->roleCUnitVO();
    return cunitDB ? cunitDB->getCUnitVo(id) : nullptr;
}

rt::Ref<CAIVo> BattleModel::getCAI(int id) const {
    return aiDB ? aiDB->getCAIVo(id) : nullptr;
}

rt::Ref<CSkillVo> BattleModel::getCSkill(int id) const {
    return cskillDB ? cskillDB->getCSkillVo(id) : nullptr;
}

rt::Ref<CStateVo> BattleModel::getCState(int id) const {
    return cstateDB ? cstateDB->getCStateVo(id) : nullptr;
}

// ---- enemy and skill records ----

rt::Ref<CampaignUnitVO> BattleModel::createCampaignUnitVO(const rt::Value& entry) {
    // This must come first: it sets the unit id that finds the row and the level that the stats
    // need. Without a row, the quality counts as 0 and no skills are made.
    rt::Ref<CampaignUnitVO> enemy = makeEnemy(entry);
    rt::Ref<CUnitVo> row = getCUnit(enemy->cunitId);
    fillEnemyStats(*enemy, row ? row->quality : 0);
    if (row)
        enemy->skills = makeEnemySkills(entry, *row);
    return enemy;
}

rt::Ref<CampaignUnitVO> BattleModel::makeEnemy(const rt::Value& entry) {
    auto enemy = rt::make<CampaignUnitVO>();
    int waveUnitId = entry["id"].toInt();
    enemy->cwaveVO = cwaveDB ? cwaveDB->getCWaveUnitVo(waveUnitId) : nullptr;
    // The entry's own id names a wave row, not this enemy; the enemy takes its id from nextId().
    enemy->id = CampaignUnitVO::nextId();
    enemy->x = entry["x"].toInt();
    enemy->y = entry["y"].toInt();
    enemy->face = entry["face"].toInt();
    enemy->level = entry["level"].toInt();
    enemy->name = entry["name"].toString();
    enemy->isBoss = entry["isBoss"].toBool();
    // A boss shows the symbol even when its entry does not ask for it.
    enemy->isShowSymbol = entry["isShowSymbol"].toBool() || enemy->isBoss;
    enemy->giftRule = entry["giftRule"].toInt();
    enemy->giftTimesMin = entry["giftTimesMin"].toInt();
    enemy->giftTimesMax = entry["giftTimesMax"].toInt();
    // Without a wave row, the unit id and the body keep the record's initial values.
    if (enemy->cwaveVO) {
        enemy->cunitId = enemy->cwaveVO->unitId;
        enemy->body = enemy->cwaveVO->body;
    }
    return enemy;
}

// Level and quality are the same for all six calls; only the stat's kind differs. The enemy's
// level must be set before this runs.
void BattleModel::fillEnemyStats(CampaignUnitVO& enemy, int quality) const {
    enemy.attP = Calculator::calcEnimyAttribute(STAT_ATTACK, enemy.level, quality);
    enemy.defenseP = Calculator::calcEnimyAttribute(STAT_DEFENCE, enemy.level, quality);
    enemy.agility = Calculator::calcEnimyAttribute(STAT_AGILITY, enemy.level, quality);
    enemy.crit = Calculator::calcEnimyAttribute(STAT_CRIT, enemy.level, quality);
    enemy.hp = Calculator::calcEnimyAttribute(STAT_HP, enemy.level, quality);
    enemy.mp = Calculator::calcEnimyAttribute(STAT_MP, enemy.level, quality);
}

rt::Value BattleModel::makeEnemySkills(const rt::Value& entry, const CUnitVo& row) const {
    rt::Value skills = rt::Value::array();
    // Attack skills come first, then defence skills, each in table order. Attack ids 101 and 0
    // with defence id 205 give records for 101 and 205, because a 0 is an empty place and is
    // skipped.
    std::vector<int> ids = idsOf(row.attatckSkills);
    std::vector<int> defence = idsOf(row.defenseSkills);
    ids.insert(ids.end(), defence.begin(), defence.end());
    int waveUnitId = entry["id"].toInt();
    for (int skillId : ids) {
        if (skillId == 0)
            continue;
        rt::Ref<CSkillVo> skillRow = getCSkill(skillId);
        auto skill = rt::make<SkillVO>();
        skill->beastId = waveUnitId;
        // A skill without a table row still gets a record, with its raw id, an empty name and type
        // 0. createUnitExtendSkills drops such a record later, if the row is still missing then.
        skill->cid = skillRow ? skillRow->id : skillId;
        skill->id = NO_RECORD_ID;
        skill->level = entry["level"].toInt();
        skill->name = skillRow ? Language::getDisplayText(skillRow->name_lang_id) : std::string();
        skill->roleId = waveUnitId;
        skill->type = skillRow ? skillRow->type : 0;
        skills.push(rt::Value(skill));
    }
    return skills;
}

// Builds a record for the unit's normal attack from its table row, with the unit's level as both
// level and maximum. The pair is made even when no skill row is found, so its row can be null.
rt::Ref<BattleUnitSkillVO> BattleModel::createUnitNormalSkill(const UnitVO& unit, const CUnitVo& row) {
    rt::Ref<CSkillVo> skillRow = getCSkill(row.attackSkill);
    auto skill = rt::make<SkillVO>();
    skill->beastId = unit.id;
    skill->cid = row.attackSkill;
    skill->id = NO_RECORD_ID;
    skill->level = unit.level;
    skill->maxLevel = unit.level;
    skill->name = skillRow ? Language::getDisplayText(skillRow->name_lang_id) : std::string();
    skill->roleId = unit.ownerId;
    skill->type = skillRow ? skillRow->type : 0;
    return rt::make<BattleUnitSkillVO>(skillRow, skill);
}

void BattleModel::createUnitExtendSkills(const rt::Value& skills, BattleUnitSkills& express,
                                         BattleUnitSkills& passive) {
    // Results are appended to the two lists, which are not emptied first. Entries that are not
    // SkillVOs are passed over silently, while a missing table row is logged.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        rt::Ref<SkillVO> skill = skills[i].as<SkillVO>();
        if (!skill)
            continue;
        rt::Ref<CSkillVo> row = getCSkill(skill->cid);
        if (!row) {
            rt::log("BattleModel: no skill row", skill->cid);
            continue;
        }
        // Skills of this category go into neither list.
        if (row->category == LEFT_OUT_SKILL_CATEGORY)
            continue;
        auto paired = rt::make<BattleUnitSkillVO>(row, skill);
        (row->type == EXPRESS_SKILL_TYPE ? express : passive).push_back(paired);
    }
}

// ---- the gift ledger ----

bool BattleModel::isCumulative(int itemId) {
    // Coins, experience, the value item and props stack in one entry; other items get separate
    // entries.
    return itemId == COINS_ITEM || itemId == EXPERIENCE_ITEM || itemId == VALUE_ITEM ||
           IDType::getType(itemId) == IDType::PROP_ITEM;
}

rt::Ref<ObjectVO> BattleModel::getDropItemById(int itemId) const {
    return bagModel()->GetCItemByCid(itemId);
}

rt::Ref<BattleDropItemVO> BattleModel::addDropGiftById(int itemId, int count) {
    // A count of 0 or less, or an unknown item, returns null and leaves the ledger unchanged.
    if (count <= 0)
        return nullptr;
    rt::Ref<ObjectVO> item = getDropItemById(itemId);
    if (!item)
        return nullptr;
    // A piece that does not stack is kept out of stackIndex_, so a later drop of the same item
    // cannot be merged into it.
    if (!isCumulative(itemId)) {
        auto piece = rt::make<BattleDropItemVO>();
        piece->data = item;
        piece->num = 1;
        piece->cumulative = false;
        itemsCollected_->push_back(piece);
        return piece;
    }
    // The index and the list hold the same object, so raising it here also changes the listed
    // entry. Drops of 3 and then 2 of a prop leave one entry with num 5.
    if (auto found = stackIndex_.find(itemId); found != stackIndex_.end()) {
        found->second->num += count;
        return found->second;
    }
    auto stack = rt::make<BattleDropItemVO>();
    stack->data = item;
    stack->num = count;
    stack->cumulative = true;
    itemsCollected_->push_back(stack);
    stackIndex_[itemId] = stack;
    return stack;
}

std::vector<rt::Ref<RewardVO>> BattleModel::getCurrentRewards() const {
    std::vector<rt::Ref<RewardVO>> rewards;
    for (const rt::Ref<BattleDropItemVO>& entry : *itemsCollected_) {
        // The rewards are new records in the order of collection, so changing one does not alter
        // the ledger.
        auto reward = rt::make<RewardVO>();
        reward->cid = entry->itemId();
        reward->qty = entry->num;
        rewards.push_back(reward);
    }
    return rewards;
}

void BattleModel::clearCurrentRewards() {
    // Puts a new list in place of the old one, so whoever still shares the old list keeps its
    // entries. The kill ledger is left alone.
    itemsCollected_ = std::make_shared<BattleDropItems>();
    stackIndex_.clear();
}

void BattleModel::clearData() {
    // Empties the list in place, so whoever shares it sees it empty too. The kind of battle is
    // kept, and ExitBattleCommand relies on that: it reads the kind after this call to choose the
    // window to reopen.
    itemsCollected_->clear();
    // Must go with the list: a stack left in the index would go on taking new drops without being
    // listed.
    stackIndex_.clear();
    killLedger_.clear();
}

// ---- revive ----

void BattleModel::revive() {
    // Nothing is revived here; the change waits for the answer in onRevive.
    HTTPSevice::Instance().send(HTTPCommands::requestBattleRevive, nullptr,
                                HTTPSevice::CallBack::of(this, &BattleModel::onRevive),
                                LoadingType::WAITTING);
}

void BattleModel::onRevive(const rt::Ref<HTTPResponseVO>& answer) {
    // A state other than 0 is a refusal, and the models and views stay as they are.
    if (answer->state != 0)
        return;
    sendCommand<BattleRevieCommand>(answer->data);
}

void BattleModel::dispose() {
    // The model's own state is dropped before the base class disposes. The list is replaced, not
    // emptied, so a list shared elsewhere keeps its entries.
    giftRuleSlots_ = 0;
    killLedger_.clear();
    stackIndex_.clear();
    itemsCollected_ = std::make_shared<BattleDropItems>();
    BaseModel::dispose();
}

} // namespace game
