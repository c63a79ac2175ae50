#pragma once
// What the practice server's rules need of the game's static data base: the role kinds and their
// skills, the energy caps and experience of the levels, the login gifts, the tasks, the prices of
// skill upgrades and the items. It is read from the built content's total.bin, the same file the
// client loads; without one every table is empty. Of the campaigns' battle files it keeps the gift
// rules that the stages' enemies carry of their own.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace practice {

/// An item table id and a count, as rewards and costs are written ("110021:2").
struct Goods {
    int cid = 0;
    int qty = 0;
    bool operator==(const Goods&) const = default;
};

/// One slot of a gift rule, "pool:fewest:most:weight": which pool its item is drawn from, how
/// many of it, and the slot's weight among the rule's slots.
struct GiftSlot {
    int pool = 0;
    int fewest = 0;
    int most = 0;
    int weight = 0;
};

/// A gift rule that an enemy of a stage carries of its own, and the most times it is rolled.
struct EnemyGifts {
    int rule = 0;
    int mostTimes = 0;
    bool operator==(const EnemyGifts&) const = default;
};

class GameData {
public:
    static constexpr const char* dataBasePath = "gameres/config/total.bin";
    /// Where a stage's battle file lies, by the stage row's mapUrl.
    static constexpr const char* stageFolder = "assets/res/campaigns";
    static constexpr const char* stageExtension = ".tq418BattleStage";
    /// Reward ids that are no item: the role's coins and experience.
    static constexpr int coinsId = 150001;
    static constexpr int experienceId = 150002;
    /// The kind of an id is its quotient by this; the kinds of the bag follow.
    static constexpr int kindDivisor = 10000;
    static constexpr int kindPropItem = 11;
    static constexpr int kindEgg = 22;
    static constexpr int kindEquipment = 70;
    /// Role kinds are the unit ids above this one.
    static constexpr int heroKindFloor = 999990;

    /// Empty tables.
    GameData() = default;
    /// Reads the content folder's data base; a folder without one gives empty tables. Throws
    /// rt::DataError for a file that is there but cannot be read. A stage whose battle file is
    /// missing or unreadable has no enemy gifts.
    explicit GameData(const std::filesystem::path& content);
    /// Straight from the table set, as total.bin holds it.
    static GameData fromTables(rt::Value tables);

    static int kindOf(int id) { return id / kindDivisor; }
    /// "110021:2" as goods; a text without a count counts 1.
    static Goods readGoods(const std::string& text);

    bool isHeroKind(int cunitId) const;
    /// The unit's skills in the order the battle gives them: attack skills, then defence skills. The
    /// normal attack is not among them: the battle makes it from the unit's row, and a skill of
    /// the list takes the skill button of its place.
    std::vector<int> skillsOfUnit(int cunitId) const;
    int skillUnlockLevel(int skillId) const;
    /// The skill's type: 1 attack, 2 defence.
    int skillType(int skillId) const;
    int unitQuality(int cunitId) const;
    int unitMaxLevel(int cunitId) const;

    /// The energy cap of the level; 0 for a level the table lacks.
    int maxEnergy(int level) const;
    /// The experience at which the level ends; 0 for a level the table lacks.
    int levelEndExperience(int level) const;
    /// The experience that the level takes, from its start to its end, as the bar shows it.
    int levelExperience(int level) const;
    int topLevel() const;

    /// The login gifts' ids in table order.
    std::vector<int> loginGiftIds() const;
    std::optional<Goods> loginGift(int id) const;

    /// The main-line tasks' ids in table order.
    std::vector<int> mainTaskIds() const;
    std::vector<Goods> taskRewards(int taskId) const;
    /// The task's finish rules, one progress line each.
    std::vector<std::string> taskFinishRules(int taskId) const;

    /// Coins and materials that take a skill from this level to the next; nothing at the top.
    std::optional<int> skillUpgradeCoins(int level) const;
    std::vector<Goods> skillUpgradeItems(int level) const;
    int skillTopLevel() const;

    // Strengthening: a rule is keyed by the slot type times strengthenRuleSlot plus the level.
    static constexpr int strengthenRuleSlot = 100;
    /// Coins and materials that take a piece of the slot from this strengthen level to the next;
    /// nothing at the top.
    std::optional<int> strengthenCoins(int slot, int level) const;
    std::vector<Goods> strengthenItems(int slot, int level) const;
    // Beasts: what an egg hatches into, and what a beast's release gives.
    /// The unit ids that the egg may hatch into, in table order.
    std::vector<int> eggChildren(int eggCid) const;
    /// The release reward of a beast of that level and quality, as the table gives it.
    std::vector<Goods> beastReleaseReward(int level, int quality) const;
    /// The running total of a beast's experience that ends the level; 0 below level 1.
    int beastLevelEndExperience(int level) const;
    /// The row of the fighting-value formulas, or null.
    const rt::Value& attributeFormula(int id) const { return row("CAttributeFormulaRatio", id); }

    /// The Chinese text of a language id, or "".
    std::string text(int langId) const;
    /// The Chinese name of a unit, skill or item record.
    std::string nameOf(const rt::Value& record) const { return text(record["name_lang_id"].toInt()); }
    const rt::Value& unitRecord(int cunitId) const { return row("CUnit", cunitId); }
    const rt::Value& skillRecord(int skillId) const { return row("CSkill", skillId); }

    /// The record of an item of any kind that the bag holds (prop item, egg, equipment), or null.
    const rt::Value& itemRecord(int cid) const;
    /// The equipment of one slot type for one role kind, lowest level first.
    std::vector<int> equipmentFor(int cunitId, int slot) const;
    /// Every piece for one role kind, lowest level first (by id within a level).
    std::vector<int> equipmentOfKind(int cunitId) const;

    /// The shop's goods row, or null.
    const rt::Value& storeGoodsRecord(int id) const { return row("CStoreGoods", id); }

    /// The campaigns in key order, and the records of campaigns, stages and their gift rules.
    std::vector<const rt::Value*> campaignRecords() const { return rows("CCampaign"); }
    const rt::Value& stageRecord(int id) const { return row("CStage", id); }
    const rt::Value& giftRuleRecord(int id) const { return row("CGiftRule", id); }
    const rt::Value& giftPoolRecord(int id) const { return row("CGiftPool", id); }
    /// The slots of a gift rule, item1 upwards, up to the first that is missing or malformed.
    std::vector<GiftSlot> giftSlotsOf(int ruleId) const;
    // Hero training.
    /// The training row of a role level, or null.
    const rt::Value& heroTrainingRecord(int level) const { return row("CHeroTraining", level); }
    /// The gift rules of the stage's enemies, in battle-file order; none for a stage without them.
    const std::vector<EnemyGifts>& enemyGiftsOf(int stageCid) const;

    // The beast cave.
    /// The cave's levels in key order, and the record of one level.
    std::vector<const rt::Value*> caveLevelRecords() const { return rows("Cwudishouxue"); }
    const rt::Value& caveLevelRecord(int id) const { return row("Cwudishouxue", id); }

private:
    const rt::Value& table(const char* name) const;
    const rt::Value& row(const char* table, int id) const;
    /// The table's records in key order.
    std::vector<const rt::Value*> rows(const char* table) const;
    void readStageFiles(const std::filesystem::path& content);

    rt::Value tables_ = rt::Value::object();
    std::map<int, std::vector<EnemyGifts>> enemyGifts_;
};

} // namespace practice
