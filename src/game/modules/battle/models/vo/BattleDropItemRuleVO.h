#pragma once
// One item slot of a gift rule as read: the pool it draws from, its range on the rule's weight
// scale and the bounds of the number of items it gives.

#include "runtime/core/Describe.h"

namespace game {

class BattleDropItemRuleVO : public rt::Object {
    RT_CLASS(BattleDropItemRuleVO, rt::Object, "game.modules.battle.models.vo")

public:
    /// The gift pool to draw from.
    int itemLibId = 0;
    /// The slot's range on the weight scale: from oddsLower (inclusive) to oddsUpper (exclusive).
    int oddsLower = 0;
    int oddsUpper = 0;
    /// The bounds of the item count.
    int numLower = 0;
    int numUpper = 0;
};

} // namespace game
