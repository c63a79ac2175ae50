// The drop rules of the battle model: reading the item slots of a gift rule, drawing items from a
// gift pool into the ledger, and rolling a rule without the ledger (the beast cave's sweep).

#include <string>
#include <vector>

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemRuleVO.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/host/Host.h"

namespace game {

namespace {

/// Slots are the members "item1", "item2", ... of a rule record; no record has this many.
constexpr int SLOT_SEARCH_LIMIT = 99;
constexpr const char* SLOT_PREFIX = "item";
/// A slot holds [pool id, lower count, upper count, weight].
constexpr std::size_t SLOT_SIZE = 4;
constexpr std::size_t SLOT_POOL = 0;
constexpr std::size_t SLOT_LOWER = 1;
constexpr std::size_t SLOT_UPPER = 2;
constexpr std::size_t SLOT_WEIGHT = 3;
constexpr char SLOT_JOIN = ':';

std::string slotName(int index) {
    return SLOT_PREFIX + std::to_string(index);
}

/// The values of a slot: a list of four, or (as the data base writes it) a list holding one text
/// of the four joined by ':'. Anything else reads as no slot.
std::vector<rt::Value> slotValues(const rt::Value& slot) {
    std::vector<rt::Value> values;
    if (!slot.isArray())
        return values;
    if (slot.size() == 1 && slot[0].asString()) {
        const std::string& text = *slot[0].asString();
        std::size_t from = 0;
        for (std::size_t colon; (colon = text.find(SLOT_JOIN, from)) != std::string::npos; from = colon + 1)
            values.emplace_back(text.substr(from, colon - from));
        values.emplace_back(text.substr(from));
        return values;
    }
    for (std::size_t i = 0; i < slot.size(); ++i)
        values.push_back(slot[i]);
    return values;
}

/// The integer draw between a and b: b + r x (a - b), truncated toward zero.
int drawBetween(int a, int b) {
    return rt::toInt(orvane::Util::randomBetween(a, b));
}

/// An index drawn evenly over a list of that size.
std::size_t drawIndex(std::size_t size) {
    return static_cast<std::size_t>(rt::Host::current().random() * static_cast<double>(size));
}

/// The slot whose range on the weight scale holds a fresh draw; none when the total is 0.
const BattleDropItemRuleVO* drawSlot(const std::vector<rt::Ref<BattleDropItemRuleVO>>& slots, int total) {
    int r = rt::toInt(rt::Host::current().random() * total);
    for (const rt::Ref<BattleDropItemRuleVO>& slot : slots)
        if (slot->oddsLower <= r && r < slot->oddsUpper)
            return slot.get();
    return nullptr;
}

rt::Ref<RewardVO> rewardOf(int cid, int qty) {
    auto reward = rt::make<RewardVO>();
    reward->cid = cid;
    reward->qty = qty;
    return reward;
}

// The first index that the record has no member for; the slots below it are the rule's.
int countRuleSlots(const rt::ClassInfo& recordClass) {
    for (int index = 1; index < SLOT_SEARCH_LIMIT; ++index)
        if (!recordClass.member(slotName(index)))
            return index;
    return SLOT_SEARCH_LIMIT;
}

// One roll of a rule outside the battle: a slot, a count, then the pool's items as rewards.
void rollRewards(const CGiftPoolDBModel* pools, const std::vector<rt::Ref<BattleDropItemRuleVO>>& slots,
                 int total, std::vector<rt::Ref<RewardVO>>& rewards) {
    const BattleDropItemRuleVO* slot = drawSlot(slots, total);
    if (!slot)
        return;
    int count = drawBetween(slot->numLower, slot->numUpper);
    rt::Ref<CGiftPoolVo> pool = pools ? pools->getCGiftPoolVo(slot->itemLibId) : nullptr;
    if (!pool || !pool->items.isArray() || pool->items.size() == 0)
        return;
    const rt::Value& items = pool->items;
    // The server grants what it is told; a one-item pool's reward keeps its count, even 0.
    if (items.size() == 1) {
        rewards.push_back(rewardOf(items[0].toInt(), count));
        return;
    }
    for (int i = 0; i < count; ++i)
        rewards.push_back(rewardOf(items[drawIndex(items.size())].toInt(), 1));
}

} // namespace

int BattleModel::createDropGift(const CGiftRuleVo& rule, std::vector<rt::Ref<BattleDropItemRuleVO>>& slots) {
    auto& record = const_cast<CGiftRuleVo&>(rule);
    const rt::ClassInfo& recordClass = record.classInfo();
    if (giftRuleSlots_ == 0)
        giftRuleSlots_ = countRuleSlots(recordClass);
    int total = 0;
    for (int index = 1; index < giftRuleSlots_; ++index) {
        const rt::Member* member = recordClass.member(slotName(index));
        if (!member)
            break;
        std::vector<rt::Value> slot = slotValues(member->get(record));
        if (slot.size() != SLOT_SIZE)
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
    if (!pool || !pool->items.isArray() || pool->items.size() == 0)
        return entries;
    const rt::Value& items = pool->items;
    // A pool of one item records the whole count at once (a stack, or one piece).
    if (items.size() == 1) {
        if (rt::Ref<BattleDropItemVO> entry = addDropGiftById(items[0].toInt(), count))
            entries.push_back(entry);
        return entries;
    }
    for (int i = 0; i < count; ++i)
        if (rt::Ref<BattleDropItemVO> entry = addDropGiftById(items[drawIndex(items.size())].toInt(), 1))
            entries.push_back(entry);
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
    for (int roll = 0; roll < times; ++roll)
        rollRewards(cgiftPoolDB.get(), slots, total, rewards);
    return rewards;
}

} // namespace game
