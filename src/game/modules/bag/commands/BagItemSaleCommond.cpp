/*
 * Passes a sale result from the command's data to the injected bag list.
 */
#include "game/modules/bag/commands/BagItemSaleCommond.h"

#include "game/modules/bag/views/GeneralBag.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BagItemSaleCommond::declare(rt::Describer<BagItemSaleCommond>& d) {
    orvane::inject(d, "generalBag", &BagItemSaleCommond::generalBag);
}

void BagItemSaleCommond::execute(const rt::Value& data) {
    rt::Ref<GeneralBag> bag = generalBag.lock();
    // Data of another type or a list that is gone skips the call; the base execute still runs.
    if (rt::Ref<ItemSaleResultVO> sold = data.as<ItemSaleResultVO>(); sold && bag)
        bag->onSaleBack(sold);
    SimpleCommand::execute(data);
}

} // namespace game
