/*
 * Loads the static tables from one compressed AMF3 file and answers questions about their rows.
 * The constructor fills tables_ first and then reads the battle files that the CStage rows name,
 * collecting the gift rules of their enemies in enemyGifts_. After that the getters only read: row
 * finds one record by id, rows lists a table in numeric order, and the small text parsers turn
 * cells into goods and slots. A missing record comes back as a shared empty value, or as an empty
 * list or optional where the getter builds one.
 */
#include "tools/server/GameData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"

namespace practice {
namespace {

// Stands in for a missing record wherever a reference is returned, so it has to outlive every
// call.
const rt::Value nothing;
/// An egg's `childrenBeast` entry starts with the six digits of a unit id.
constexpr std::size_t unitIdLength = 6;
/// A gift rule's slots are item1 to item15.
constexpr int giftSlotCount = 15;
constexpr std::size_t giftSlotValues = 4;

// Reads the dense part of an array as texts; a value that is no array gives an empty list.
std::vector<std::string> texts(const rt::Value& list) {
    std::vector<std::string> out;
    if (const rt::ValueArray* array = list.asArray())
        for (const rt::Value& entry : array->dense)
            out.push_back(entry.toString());
    return out;
}

/// "pool:fewest:most:weight", as a list of one text or of the four values.
std::optional<GiftSlot> readGiftSlot(const rt::Value& cell) {
    std::vector<int> values;
    if (cell.isArray() && cell.size() == giftSlotValues) {
        for (std::size_t i = 0; i < giftSlotValues; ++i)
            values.push_back(cell[i].toInt());
    } else if (cell.isArray() && cell.size() == 1) {
        const std::string text = cell[0].toString();
        std::size_t from = 0;
        // Splits at the colons, so "12:3:1:50" becomes 12, 3, 1, 50. The test allows from to equal
        // the size, which makes a trailing colon count as one more, empty value.
        while (from <= text.size()) {
            std::size_t at = text.find(':', from);
            values.push_back(rt::Value(text.substr(from, at - from)).toInt());
            if (at == std::string::npos)
                break;
            from = at + 1;
        }
    }
    // Too few or too many values make the cell unreadable, which ends the rule's list in
    // giftSlotsOf.
    if (values.size() != giftSlotValues)
        return std::nullopt;
    // Fewest and most are put in order here: 12, 3, 1, 50 gives a slot of 1 to 3 pieces, so
    // readers may rely on the larger one being most.
    return GiftSlot{values[0], std::min(values[1], values[2]), std::max(values[1], values[2]), values[3]};
}

} // namespace

GameData::GameData(const std::filesystem::path& content) {
    std::filesystem::path file = content / dataBasePath;
    // Without a path or a file the object stays empty instead of failing, while a file that holds
    // no set of tables throws below.
    if (content.empty() || !std::filesystem::exists(file))
        return;
    std::ifstream in(file, std::ios::binary);
    rt::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rt::Value tables = rt::Amf3Reader::decode(rt::Zlib::inflate(bytes));
    if (!tables.isObject())
        throw rt::DataError(file.string() + " holds no set of tables");
    // Must be set before readStageFiles, which finds the battle files through the CStage rows.
    tables_ = std::move(tables);
    readStageFiles(content);
}

// A battle file is a header text (its length in two bytes, then the text) and an AMF3 body whose
// units each carry giftRule, giftTimesMin and giftTimesMax.
void GameData::readStageFiles(const std::filesystem::path& content) {
    const std::filesystem::path folder = (content / stageFolder).lexically_normal();
    for (const rt::Value* stage : rows("CStage")) {
        const std::string name = (*stage)["mapUrl"].toString();
        // Normalising first makes the parent comparable as text: "a/../b" ends up as b in the
        // folder and passes, while "../b" or "a/b" has another parent and is skipped.
        const std::filesystem::path file = (folder / (name + stageExtension)).lexically_normal();
        // A name from the data stays inside the stage folder.
        if (name.empty() || file.parent_path() != folder || !std::filesystem::exists(file))
            continue;
        std::ifstream in(file, std::ios::binary);
        rt::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.size() < 2)
            continue;
        // The length is stored high byte first: bytes 1 and 4 mean a text of 260 bytes, so the
        // body starts at 262.
        const std::size_t bodyStart = 2 + ((std::size_t(bytes[0]) << 8) | bytes[1]);
        // A header that fills or overruns the file leaves no body to decode.
        if (bodyStart >= bytes.size())
            continue;
        rt::Value body;
        try {
            body = rt::Amf3Reader::decode(std::span<const std::uint8_t>(bytes).subspan(bodyStart));
        } catch (const std::exception&) {
            // One unreadable battle file costs only that stage its enemy gifts; the loading of the
            // others goes on.
            continue;
        }
        std::vector<EnemyGifts>& gifts = enemyGifts_[(*stage)["id"].toInt()];
        const rt::Value& units = body["units"];
        // Each unit with a rule adds its own entry, so two enemies with the same rule count twice
        // in the bounds built from this list. A negative giftTimesMax counts as 0.
        for (std::size_t i = 0; units.isArray() && i < units.size(); ++i)
            if (const int rule = units[i]["giftRule"].toInt(); rule > 0)
                gifts.push_back(EnemyGifts{rule, std::max(0, units[i]["giftTimesMax"].toInt())});
    }
}

// The static empty list lets a stage without an entry be answered by reference too.
const std::vector<EnemyGifts>& GameData::enemyGiftsOf(int stageCid) const {
    static const std::vector<EnemyGifts> none;
    auto found = enemyGifts_.find(stageCid);
    return found == enemyGifts_.end() ? none : found->second;
}

// Takes tables that are already decoded and reads no battle files, so enemyGiftsOf answers an
// empty list for every stage of such an object.
GameData GameData::fromTables(rt::Value tables) {
    GameData data;
    if (tables.isObject())
        data.tables_ = std::move(tables);
    return data;
}

// "150001:20" means 20 of item 150001; a text without a colon means one piece.
Goods GameData::readGoods(const std::string& text) {
    std::size_t colon = text.find(':');
    Goods goods;
    goods.cid = rt::Value(text.substr(0, colon)).toInt();
    goods.qty = colon == std::string::npos ? 1 : rt::Value(text.substr(colon + 1)).toInt();
    return goods;
}

// Stops at the first slot that cannot be read: with item1 and item2 filled and item3 not, the
// answer has two slots even if item4 is filled.
std::vector<GiftSlot> GameData::giftSlotsOf(int ruleId) const {
    std::vector<GiftSlot> slots;
    const rt::Value& rule = giftRuleRecord(ruleId);
    for (int i = 1; rule.isObject() && i <= giftSlotCount; ++i) {
        std::optional<GiftSlot> slot = readGiftSlot(rule["item" + std::to_string(i)]);
        if (!slot)
            break;
        slots.push_back(*slot);
    }
    return slots;
}

const rt::Value& GameData::table(const char* name) const {
    return tables_[name];
}

// Tables are keyed by the id as decimal text, and anything there that is not an object counts as
// missing.
const rt::Value& GameData::row(const char* tableName, int id) const {
    const rt::Value& found = table(tableName)[std::to_string(id)];
    return found.isObject() ? found : nothing;
}

// Keys are texts, so they are turned into numbers before sorting; otherwise "10" would come before
// "9". The pointers lead into tables_ and hold as long as it is unchanged.
std::vector<const rt::Value*> GameData::rows(const char* tableName) const {
    std::vector<std::pair<int, const rt::Value*>> keyed;
    if (const rt::ValueObject* object = table(tableName).asObject())
        for (const auto& [key, record] : object->members)
            keyed.emplace_back(rt::Value(key).toInt(), &record);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const rt::Value*> out;
    for (const auto& entry : keyed)
        out.push_back(entry.second);
    return out;
}

// The number alone is not enough: an id above the floor must also have a CUnit record.
bool GameData::isHeroKind(int cunitId) const {
    return cunitId > heroKindFloor && row("CUnit", cunitId).isObject();
}

// Attack skills come first, then defence skills, without zeros and repeats: 5, 0, 7 and 7, 9 give
// 5, 7, 9.
std::vector<int> GameData::skillsOfUnit(int cunitId) const {
    const rt::Value& unit = row("CUnit", cunitId);
    std::vector<int> skills;
    auto add = [&](int id) {
        if (id != 0 && std::find(skills.begin(), skills.end(), id) == skills.end())
            skills.push_back(id);
    };
    for (const std::string& id : texts(unit["attatckSkills"]))
        add(rt::Value(id).toInt());
    for (const std::string& id : texts(unit["defenseSkills"]))
        add(rt::Value(id).toInt());
    return skills;
}

int GameData::skillUnlockLevel(int skillId) const {
    return row("CSkill", skillId)["unlockLevel"].toInt();
}

int GameData::skillType(int skillId) const {
    return row("CSkill", skillId)["type"].toInt();
}

int GameData::unitQuality(int cunitId) const {
    return row("CUnit", cunitId)["quality"].toInt();
}

int GameData::unitMaxLevel(int cunitId) const {
    return row("CUnit", cunitId)["maxLevel"].toInt();
}

int GameData::maxEnergy(int level) const {
    return row("CRoleExperienceLevelRule", level)["maxEnergy"].toInt();
}

int GameData::levelEndExperience(int level) const {
    return row("CRoleExperienceLevelRule", level)["maxExperience"].toInt();
}

// If level 2 ends at 400 and level 3 at 900, level 3 takes 500. Level 1 has no predecessor, so its
// end is its whole need.
int GameData::levelExperience(int level) const {
    // The table counts experience from level 1 on; a role's experience counts within its level.
    return levelEndExperience(level) - (level > 1 ? levelEndExperience(level - 1) : 0);
}

// Takes the number of rows as the highest level, which holds while the table numbers its levels
// from 1 without gaps.
int GameData::topLevel() const {
    std::vector<const rt::Value*> levels = rows("CRoleExperienceLevelRule");
    return static_cast<int>(levels.size());
}

std::vector<int> GameData::loginGiftIds() const {
    std::vector<int> ids;
    for (const rt::Value* gift : rows("CLoginGifts"))
        ids.push_back((*gift)["id"].toInt());
    return ids;
}

std::optional<Goods> GameData::loginGift(int id) const {
    const rt::Value& gift = row("CLoginGifts", id);
    if (!gift.isObject())
        return std::nullopt;
    return Goods{gift["cid"].toInt(), gift["qty"].toInt()};
}

// Main tasks are the rows of type 1, answered in the numeric order of their keys.
std::vector<int> GameData::mainTaskIds() const {
    std::vector<int> ids;
    for (const rt::Value* task : rows("CTask"))
        if ((*task)["type"].toInt() == 1)
            ids.push_back((*task)["id"].toInt());
    return ids;
}

std::vector<Goods> GameData::taskRewards(int taskId) const {
    std::vector<Goods> rewards;
    for (const std::string& entry : texts(row("CTask", taskId)["reward"]))
        rewards.push_back(readGoods(entry));
    return rewards;
}

std::vector<std::string> GameData::taskFinishRules(int taskId) const {
    return texts(row("CTask", taskId)["finishRule"]);
}

// Cuts the unit id from the front of each entry, so "200101:30" gives 200101. Ids without a unit
// record are passed over, and a unit listed twice appears twice.
std::vector<int> GameData::eggChildren(int eggCid) const {
    std::vector<int> children;
    for (const std::string& entry : texts(row("CEgg", eggCid)["childrenBeast"]))
        if (int cunitId = rt::Value(entry.substr(0, unitIdLength)).toInt(); unitRecord(cunitId).isObject())
            children.push_back(cunitId);
    return children;
}

// Level 0 ends at 0, which lets addExperience subtract the end of the level before even for a
// level 1 beast.
int GameData::beastLevelEndExperience(int level) const {
    return level < 1 ? 0 : row("CBeastQualityExperienceLevelRule", level)["maxExperience"].toInt();
}

std::vector<Goods> GameData::beastReleaseReward(int level, int quality) const {
    const rt::Value& rule = row("CBeastQualityExperienceLevelRule", level);
    std::vector<Goods> reward;
    if (!rule.isObject())
        return reward;
    // A missing or zero factor still pays once; with a factor of 3, an entry "150001:20" pays 60.
    const int times = std::max(1, rule["releaseRewardTimes"].toInt());
    for (const std::string& entry : texts(rule["releaseReward" + std::to_string(quality)])) {
        Goods goods = readGoods(entry);
        goods.qty *= times;
        reward.push_back(goods);
    }
    return reward;
}

// No value means that the table has no price for this level, which differs from a price of 0.
std::optional<int> GameData::skillUpgradeCoins(int level) const {
    const rt::Value& rule = row("CSkillUpgradeRule", level);
    if (!rule.isObject())
        return std::nullopt;
    return rule["coins"].toInt();
}

std::vector<Goods> GameData::skillUpgradeItems(int level) const {
    std::vector<Goods> items;
    for (const std::string& entry : texts(row("CSkillUpgradeRule", level)["items"]))
        items.push_back(readGoods(entry));
    return items;
}

int GameData::skillTopLevel() const {
    // A skill can rise from every level the upgrade table prices, so the top is one above its last.
    return static_cast<int>(rows("CSkillUpgradeRule").size()) + 1;
}

// Slot and level share one row id, so a level must stay below strengthenRuleSlot or it would read
// a row of the next slot. strengthenItems builds the same id and has to change along with this.
std::optional<int> GameData::strengthenCoins(int slot, int level) const {
    const rt::Value& rule = row("CEquipmentStrengthenRule", slot * strengthenRuleSlot + level);
    if (!rule.isObject())
        return std::nullopt;
    return rule["coins"].toInt();
}

std::vector<Goods> GameData::strengthenItems(int slot, int level) const {
    std::vector<Goods> items;
    for (const std::string& entry :
         texts(row("CEquipmentStrengthenRule", slot * strengthenRuleSlot + level)["items"]))
        items.push_back(readGoods(entry));
    return items;
}

std::string GameData::text(int langId) const {
    const rt::Value& entry = row("CLanguage", langId);
    return entry.isObject() ? entry["zh_cn"].toString() : std::string();
}

// The kind derived from the id picks the table; an id of any other kind gets the empty value.
const rt::Value& GameData::itemRecord(int cid) const {
    switch (kindOf(cid)) {
    case kindPropItem: return row("CItem", cid);
    case kindEgg: return row("CEgg", cid);
    case kindEquipment: return row("CEquipmentItem", cid);
    default: return nothing;
    }
}

// Sorting pairs orders the pieces by useRoleLevel and, within one level, by id: (20, 5), (10, 9),
// (10, 7) gives 7, 9, 5.
std::vector<int> GameData::equipmentFor(int cunitId, int slot) const {
    std::vector<std::pair<int, int>> found;
    for (const rt::Value* piece : rows("CEquipmentItem"))
        if ((*piece)["useRoleType"].toInt() == cunitId && (*piece)["type"].toInt() == slot)
            found.emplace_back((*piece)["useRoleLevel"].toInt(), (*piece)["id"].toInt());
    std::stable_sort(found.begin(), found.end());
    std::vector<int> ids;
    for (const auto& entry : found)
        ids.push_back(entry.second);
    return ids;
}

// Same order as equipmentFor but across all slots, so pieces of different slots are mixed by
// level.
std::vector<int> GameData::equipmentOfKind(int cunitId) const {
    std::vector<std::pair<int, int>> found;
    for (const rt::Value* piece : rows("CEquipmentItem"))
        if ((*piece)["useRoleType"].toInt() == cunitId)
            found.emplace_back((*piece)["useRoleLevel"].toInt(), (*piece)["id"].toInt());
    std::sort(found.begin(), found.end());
    std::vector<int> ids;
    for (const auto& entry : found)
        ids.push_back(entry.second);
    return ids;
}

} // namespace practice
