#pragma once
// Hands the answer of a sale, which the bag model has applied, to the bag list.

#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class GeneralBag;

class BagItemSaleCommond : public orvane::SimpleCommand {
    RT_CLASS(BagItemSaleCommond, orvane::SimpleCommand, "game.modules.bag.commands")

public:
    rt::Weak<GeneralBag> generalBag;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<BagItemSaleCommond>& d);
};

} // namespace game
