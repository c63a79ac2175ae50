#pragma once
// The goods of the shop, as the static table lists them, split once a run into the goods bought
// with arena score and all the others; and the purchase, which the server decides: the client
// sends the goods id and applies the gains that come back.

#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class ShopModel : public orvane::BaseModel {
    RT_CLASS(ShopModel, orvane::BaseModel, "game.modules.shop.models")

public:
    /// The goods type of the goods bought with arena score.
    static constexpr int GOOD_TYPE_SCORE = 3;

    /// Every goods row (CStoreGoodsVo) not bought with arena score, in table order.
    const rt::Value& getAllItem();
    /// The goods rows bought with arena score, in table order.
    const rt::Value& getArenaScore();
    /// Buys the goods whose id the record holds.
    void requestBuy(const rt::Ref<IntVO>& goodsId);

    void dispose() override;

private:
    void splitGoods();
    void onBuyAnswer(const rt::Ref<HTTPResponseVO>& answer);

    rt::Value allItems_ = nullptr;
    rt::Value arenaScoreItems_ = nullptr;
};

} // namespace game
