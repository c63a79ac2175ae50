#pragma once
// Goods of the shop and the arena shop: price, currency, label and look. The record of the table
// "CStoreGoods" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CStoreGoodsVo : public ObjectVO {
    RT_CLASS(CStoreGoodsVo, ObjectVO, "game.modules.config.models.vo")

public:
    int goodType = 0;
    int price = 0;
    int name_lang_id = 0;
    int quality = 0;
    int id = 0;
    int labelType = 0;
    std::string icon;
    int currency = 0;
    int buyLevel = 0;
    int description_lang_id = 0;
    rt::Value cidList = nullptr;

    static void declare(rt::Describer<CStoreGoodsVo>& d);
};

class CStoreGoodsDBModel : public DBModel {
    RT_CLASS(CStoreGoodsDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CStoreGoodsVo> getCStoreGoodsVo(int id) const { return typedById<CStoreGoodsVo>(id); }

    static void declare(rt::Describer<CStoreGoodsDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
