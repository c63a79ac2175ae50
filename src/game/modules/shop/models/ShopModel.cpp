/*
 * Splits the static goods table into two lists when either getter is first called, and sends
 * purchases whose successful answer updates the role and shows a bubble. Both getters return
 * references to the cached lists, and dispose() empties them, so the next call splits the table
 * again.
 */
#include "game/modules/shop/models/ShopModel.h"

#include "game/common/components/QBubbleText.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

const rt::Value& ShopModel::getAllItem() {
    // Nothing means not split yet; an empty array counts as split, so a tab without goods does not
    // walk the table again.
    if (allItems_.isNothing())
        splitGoods();
    return allItems_;
}

const rt::Value& ShopModel::getArenaScore() {
    if (arenaScoreItems_.isNothing())
        splitGoods();
    return arenaScoreItems_;
}

void ShopModel::splitGoods() {
    rt::Value all = rt::Value::array();
    rt::Value score = rt::Value::array();
    // A row that is not a CStoreGoodsVo is skipped. A goodType of 3 goes to the score list,
    // another such as 1 to the general one.
    for (const rt::Ref<ObjectVO>& row :
         orvane::MVCCharge::Instance().fetchModel<CStoreGoodsDBModel>()->getCollection())
        if (rt::Ref<CStoreGoodsVo> goods = rt::cast<CStoreGoodsVo>(row))
            (goods->goodType == GOOD_TYPE_SCORE ? score : all).push(rt::Value(goods));
    allItems_ = std::move(all);
    arenaScoreItems_ = std::move(score);
}

void ShopModel::requestBuy(const rt::Ref<IntVO>& goodsId) {
    HTTPSevice::Instance().send(HTTPCommands::requestShopping, rt::Value(goodsId),
                                HTTPSevice::CallBack::of(this, &ShopModel::onBuyAnswer),
                                LoadingType::WAITTING);
}

void ShopModel::onBuyAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer of state 64 reaches here too; only a success brings the goods.
    if (answer->state != 0)
        return;
    sendCommand<UpdateRoleFromGetThingsVOCommond>(answer->data);
    QBubbleText::createSimple(Language::getDisplayText(LangKeyWords::BUY_SUCCESS));
}

void ShopModel::dispose() {
    allItems_ = nullptr;
    arenaScoreItems_ = nullptr;
    BaseModel::dispose();
}

} // namespace game
