#pragma once
// One entry of the battle's gift ledger: an item's static record and how many of it were
// collected. A stacking entry (coins, experience, the value item, prop items) adds up its item's
// drops; any other entry is one piece.

#include "game/modules/config/models/vo/ObjectVO.h"

namespace game {

class BattleDropItemVO : public rt::Object {
    RT_CLASS(BattleDropItemVO, rt::Object, "game.modules.battle.models.vo")

public:
    /// How many of the item; 1 for items that do not stack.
    int num = 0;
    /// The item's static record: its id, icon, name_lang_id and, where it has one, quality.
    rt::Ref<ObjectVO> data;
    /// The entry stacks its item.
    bool cumulative = false;

    /// The item's id, from its record.
    int itemId() const { return data ? data->data()["id"].toInt() : 0; }
};

} // namespace game
