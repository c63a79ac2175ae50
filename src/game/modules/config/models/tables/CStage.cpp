/*
 * Registers the stage record's fields and has its table model convert rows to that record.
 */
#include "game/modules/config/models/tables/CStage.h"

namespace game {

// giftOdds is the one double here and starts as NaN, so odds never set differ from odds of 0. NaN
// is unequal even to itself, so test for it with std::isnan, not with ==.
void CStageVo::declare(rt::Describer<CStageVo>& d) {
    d.variable("energy", &CStageVo::energy);
    d.variable("bgm", &CStageVo::bgm);
    d.variable("name_lang_id", &CStageVo::name_lang_id);
    d.variable("description_lang_id", &CStageVo::description_lang_id);
    d.variable("experience", &CStageVo::experience);
    d.variable("type", &CStageVo::type);
    d.variable("coins", &CStageVo::coins);
    d.variable("mapUrl", &CStageVo::mapUrl);
    d.variable("campaignId", &CStageVo::campaignId);
    d.variable("gifts", &CStageVo::gifts);
    d.variable("id", &CStageVo::id);
    d.variable("order", &CStageVo::order);
    d.variable("giftRule", &CStageVo::giftRule);
    d.variable("giftOdds", &CStageVo::giftOdds);
}

void CStageDBModel::declare(rt::Describer<CStageDBModel>&) {}

void CStageDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CStageVo>());
}

} // namespace game
