// The drop rules of the battle model: reading the slots of a gift rule, drawing items from a
// pool into the ledger, and rolling a rule without the ledger.

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemRuleVO.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/host/Host.h"

namespace game {

namespace {

/// Slots are members "item1", "item2", ...; a record has at most this many.
constexpr int MOST_SLOTS = 99;
constexpr const char* SLOT_PREFIX = "item";
/// A slot holds [pool id, lower count, upper count, weight].
constexpr std::size_t SLOT_VALUES = 4;
constexpr std::size_t SLOT_POOL = 0;
constexpr std::size_t SLOT_LOWER = 1;
constexpr std::size_t SLOT_UPPER = 2;
constexpr std::size_t SLOT_WEIGHT = 3;

/// The integer draw between a and b (b + r x (a - b), truncated).
int drawBetween(int a, int b) {
    return static_cast<int>(orvane::Util::randomBetween(a, b));
}

/// The first slot whose range holds a draw on the weight scale, or none (a total of 0).
const BattleDropItemRuleVO* pickSlot(const std::vector<rt::Ref<BattleDropItemRuleVO>>& slots, int total) {
    int r = static_cast<int>(rt::Host::current().random() * total);
    for (const rt::Ref<BattleDropItemRuleVO>& slot : slots)
        if (slot->oddsLower <= r && r < slot->oddsUpper)
            return slot.get();
    return nullptr;
}

/// An index drawn evenly over a pool of that size.
std::size_t drawIndex(std::size_t size) {
    return static_cast<std::size_t>(rt::Host::current().random() * static_cast<double>(size));
}

rt::Ref<RewardVO> rewardOf(int cid, int qty) {
    auto reward = rt::make<RewardVO>();
    reward->cid = cid;
    reward->qty = qty;
    return reward;
}

} // namespace

int BattleModel::createDropGift(const CGiftRuleVo& rule, std::vector<rt::Ref<BattleDropItemRuleVO>>& slots) {
    const rt::ClassInfo& record = rule.classInfo();
    if (giftRuleSlots_ == 0) {
        giftRuleSlots_ = MOST_SLOTS;
        for (int k = 1; k <= MOST_SLOTS; ++k)
            if (!record.member(SLOT_PREFIX + std::to_string(k))) {
                giftRuleSlots_ = k;
                break;
            }
    }
    int total = 0;
    for (int k = 1; k < giftRuleSlots_; ++k) {
        const rt::Member* member = record.member(SLOT_PREFIX + std::to_string(k));
        if (!member)
            break;
        rt::Value slot = member->get(const_cast<CGiftRuleVo&>(rule));
        if (!slot.isArray() || slot.size() != SLOT_VALUES)
            break;
        auto read = rt::make<BattleDropItemRuleVO>();
        read->itemLibId = slot[SLOT_POOL].toInt();
        read->numLower = slot[SLOT_LOWER].toInt();
        read->numUpper = slot[SLOT_UPPER].toInt();
        read->oddsLower = total;
        total += slot[SLOT_WEIGHT].toInt();
        read->oddsUpper = total;
        slots.push_back(read);
    }
    return total;
}

BattleDropItems BattleModel::createDropItemsFromLib(int poolId, int count) {
    BattleDropItems entries;
    rt::Ref<CGiftPoolVo> pool = cgiftPoolDB ? cgiftPoolDB->getCGiftPoolVo(poolId) : nullptr;
    if (!pool || pool->items.size() == 0)
        return entries;
    const rt::Value& items = pool->items;
    if (items.size() == 1) {
        entries.push_back(addDropGiftById(items[0].toInt(), count));
        return entries;
    }
    for (int i = 0; i < count; ++i)
        entries.push_back(addDropGiftById(items[drawIndex(items.size())].toInt(), 1));
    return entries;
}

std::optional<std::vector<rt::Ref<RewardVO>>> BattleModel::executeDropRule(int ruleId, int least, int most) {
    rt::Ref<CGiftRuleVo> rule = cgiftRuleDB ? cgiftRuleDB->getCGiftRuleVo(ruleId) : nullptr;
    if (!rule)
        return std::nullopt;
    int times = drawBetween(least, most);
    std::vector<rt::Ref<BattleDropItemRuleVO>> slots;
    int total = createDropGift(*rule, slots);
    std::vector<rt::Ref<RewardVO>> rewards;
    for (int roll = 0; roll < times; ++roll) {
        const BattleDropItemRuleVO* slot = pickSlot(slots, total);
        if (!slot)
            continue;
        int count = drawBetween(slot->numLower, slot->numUpper);
        rt::Ref<CGiftPoolVo> pool = cgiftPoolDB ? cgiftPoolDB->getCGiftPoolVo(slot->itemLibId) : nullptr;
        if (!pool || pool->items.size() == 0)
            continue;
        const rt::Value& items = pool->items;
        if (items.size() == 1) {
            rewards.push_back(rewardOf(items[0].toInt(), count));
            continue;
        }
        for (int i = 0; i < count; ++i)
            rewards.push_back(rewardOf(items[drawIndex(items.size())].toInt(), 1));
    }
    return rewards;
}

} // namespace game
