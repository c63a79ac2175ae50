/*
 * Unwraps the answer into a plain list, copies its two counts into the role and bag models, and
 * only then touches the views. The counts are stored as totals, not added to what the models hold,
 * and the result window is hidden before the battle view revives.
 */
#include "game/modules/battle/commands/BattleRevieCommand.h"

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/Envelopes.h"

#include "game/modules/battle/views/comps/BattleOverWindow.h"

namespace game {

namespace {

/// The answer's list, whether it came as the record or as the list itself.
rt::Value listOf(const rt::Value& data) {
    if (rt::Ref<ArrayVO> record = data.as<ArrayVO>())
        return record->value;
    return data;
}

} // namespace

void BattleRevieCommand::execute(const rt::Value& data) {
    rt::Value counts = listOf(data);
    mvcCharge().fetchModel<MainModel>()->setDiamond(counts[DIAMONDS].toInt());
    rt::Ref<BagModel> bag = mvcCharge().fetchModel<BagModel>();
    // The quantity is written only when the bag has an entry for the item; otherwise this count is
    // ignored.
    if (bag->getBagItemVOByCID(IDType::REVIVE_ITEM))
        bag->setItemQty(IDType::REVIVE_ITEM, counts[REVIVE_ITEMS].toInt());
    mvcCharge().fetchView<BattleOverWindow>()->hide();
    mvcCharge().fetchView<BattleView>()->revive();
    SimpleCommand::execute(data);
}

} // namespace game
