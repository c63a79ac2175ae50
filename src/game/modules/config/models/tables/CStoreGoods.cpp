/*
 * Ties each column of a goods record to a field of CStoreGoodsVo and makes that class the record
 * type of its table model; ObjectVO::setData finds a field by the name given here.
 */
#include "game/modules/config/models/tables/CStoreGoods.h"

namespace game {

void CStoreGoodsVo::declare(rt::Describer<CStoreGoodsVo>& d) {
    d.variable("goodType", &CStoreGoodsVo::goodType);
    d.variable("price", &CStoreGoodsVo::price);
    d.variable("name_lang_id", &CStoreGoodsVo::name_lang_id);
    d.variable("quality", &CStoreGoodsVo::quality);
    d.variable("id", &CStoreGoodsVo::id);
    d.variable("labelType", &CStoreGoodsVo::labelType);
    d.variable("icon", &CStoreGoodsVo::icon);
    d.variable("currency", &CStoreGoodsVo::currency);
    d.variable("buyLevel", &CStoreGoodsVo::buyLevel);
    d.variable("description_lang_id", &CStoreGoodsVo::description_lang_id);
    // A list column: null or an array.
    d.variable("cidList", &CStoreGoodsVo::cidList);
}

void CStoreGoodsDBModel::declare(rt::Describer<CStoreGoodsDBModel>&) {}

void CStoreGoodsDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    // The class handed in is ignored.
    DBModel::objToVO(rawTable, rt::classInfo<CStoreGoodsVo>());
}

} // namespace game
