#pragma once
// The one model of the battle, living across battles: the kind of the running battle, the ledgers
// of what the player collected (dropped gifts) and killed (enemies by wave unit) for the mode's
// report, the enemy records made from stage entries with their skills, the skill records of every
// unit, the battle's look-ups in the static tables, and the revive request.
//
// The drop rules that fill the gift ledger (createDropGift, createDropItemsFromLib,
// executeDropRule) are defined apart, in BattleModelDrops.cpp.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/collection/HashMap.h"
#include "orvane/mvc/BaseModel.h"
#include "runtime/core/Value.h"

namespace game {

class BagModel;
class BattleDropItemRuleVO;
class BattleDropItemVO;
class BattleUnitSkillVO;
class CAIDBModel;
class CAIVo;
class CGiftPoolDBModel;
class CGiftRuleDBModel;
class CGiftRuleVo;
class CSkillDBModel;
class CSkillVo;
class CStateDBModel;
class CStageVo;
class CwudishouxueVo;
class CStateVo;
class CUnitDBModel;
class CUnitVo;
class CWaveUnitDBModel;
class CampaignUnitVO;
class HTTPResponseVO;
class MainModel;
class ObjectVO;
class UnitVO;

/// The gift ledger: one entry per stack or piece, in the order each entry was first made.
using BattleDropItems = std::vector<rt::Ref<BattleDropItemVO>>;
/// A unit's skill records, in the order of its skill list.
using BattleUnitSkills = std::vector<rt::Ref<BattleUnitSkillVO>>;

class BattleModel : public orvane::BaseModel {
    RT_CLASS(BattleModel, orvane::BaseModel, "game.modules.battle.models")

public:
    /// Item ids that always stack in the ledger: coins, experience and a value item.
    static constexpr int COINS_ITEM = 150001;
    static constexpr int EXPERIENCE_ITEM = 150002;
    static constexpr int VALUE_ITEM = 150003;
    /// Skills of this category never reach a battle unit.
    static constexpr int LEFT_OUT_SKILL_CATEGORY = 14;
    /// The skill type of express (active) skills; every other type is passive.
    static constexpr int EXPRESS_SKILL_TYPE = 1;

    BattleModel();
    ~BattleModel() override;

    rt::Weak<CWaveUnitDBModel> cwaveDB;
    rt::Weak<CAIDBModel> aiDB;
    rt::Weak<CUnitDBModel> cunitDB;
    rt::Weak<CSkillDBModel> cskillDB;
    rt::Weak<CStateDBModel> cstateDB;
    rt::Weak<CGiftRuleDBModel> cgiftRuleDB;
    rt::Weak<CGiftPoolDBModel> cgiftPoolDB;

    /// The role model and the bag, reached when first needed: both run timers of their own, which
    /// the battle's look-ups should not start.
    rt::Ref<MainModel> mainModel() const;
    rt::Ref<BagModel> bagModel() const;

    /// The kind of the running battle (BattleType), set before the battle view shows.
    int battleType() const { return battleType_; }
    void setBattleType(int type) { battleType_ = type; }

    /// The gift ledger. clearCurrentRewards() starts a new list and leaves this one to whoever
    /// still shows it.
    const std::shared_ptr<BattleDropItems>& itemsCollected() const { return itemsCollected_; }

    /// Of the current campaign stage; 0 in other kinds.
    int experience() const;
    int coins() const;

    /// The kill records (cid the wave-unit id, qty the kills) in the order of each first kill.
    std::vector<rt::Ref<RewardVO>> kills() const;
    /// Counts one kill of the enemy's wave unit.
    void cumulateKill(const CampaignUnitVO& enemy);

    /// The unit row; 0 gives the player role's own row.
    rt::Ref<CUnitVo> getCUnit(int id = 0) const;
    rt::Ref<CAIVo> getCAI(int id) const;
    rt::Ref<CSkillVo> getCSkill(int id) const;
    rt::Ref<CStateVo> getCState(int id) const;

    /// The enemy record of one unit entry of a stage file (an object read by member names).
    rt::Ref<CampaignUnitVO> createCampaignUnitVO(const rt::Value& entry);
    /// The unit's normal attack.
    rt::Ref<BattleUnitSkillVO> createUnitNormalSkill(const UnitVO& unit, const CUnitVo& row);
    /// Sorts a unit's other skills (SkillVO records) into express and passive ones.
    void createUnitExtendSkills(const rt::Value& skills, BattleUnitSkills& express,
                                BattleUnitSkills& passive);

    /// Records collected items; answers the ledger entry, or nothing for a count of 0 or less or
    /// an id without a static record.
    rt::Ref<BattleDropItemVO> addDropGiftById(int itemId, int count);
    /// The static record of any item id by its kind, or nothing.
    rt::Ref<ObjectVO> getDropItemById(int itemId) const;

    /// Reads the slots of a gift rule into the list; answers the total weight.
    int createDropGift(const CGiftRuleVo& rule, std::vector<rt::Ref<BattleDropItemRuleVO>>& slots);
    /// Draws count items from a pool and records them in the ledger; answers their entries.
    BattleDropItems createDropItemsFromLib(int poolId, int count);
    /// Rolls a rule between least and most times without touching the ledger; nothing when the
    /// rule does not exist.
    std::optional<std::vector<rt::Ref<RewardVO>>> executeDropRule(int ruleId, int least, int most);

    /// One record (cid, qty) per ledger entry, in ledger order.
    std::vector<rt::Ref<RewardVO>> getCurrentRewards() const;
    /// A new, empty ledger list and stack index; the previous list is left as it is.
    void clearCurrentRewards();
    /// Empties the ledger in place, the stack index and the kills.
    void clearData();
    /// Asks the server for a paid revive; the answer goes to BattleRevieCommand.
    void revive();

    void dispose() override;

    static void declare(rt::Describer<BattleModel>& d);

private:
    void onRevive(const rt::Ref<HTTPResponseVO>& answer);
    /// The row of the campaign stage being fought, none in other kinds.
    rt::Ref<CStageVo> currentStageRow() const;
    /// The row of the cave level being fought, none in other kinds.
    rt::Ref<CwudishouxueVo> caveLevelRow() const;
    rt::Ref<CampaignUnitVO> makeEnemy(const rt::Value& entry);
    void fillEnemyStats(CampaignUnitVO& enemy, int quality) const;
    rt::Value makeEnemySkills(const rt::Value& entry, const CUnitVo& row) const;
    static bool isCumulative(int itemId);

    int battleType_ = 0;
    std::shared_ptr<BattleDropItems> itemsCollected_;
    /// Item id → the one stacking entry of that item in the current ledger.
    std::unordered_map<int, rt::Ref<BattleDropItemVO>> stackIndex_;
    /// Wave-unit id → its kill record, in the order of first kills.
    orvane::HashMap<int, rt::Ref<RewardVO>> killLedger_;
    /// The number of item slots a gift-rule record can have, found on first use; 0 until then.
    int giftRuleSlots_ = 0;
};

} // namespace game
