/*
 * Registers the fields of a login reward and makes its model convert rows to that record class.
 */
#include "game/modules/config/models/tables/CLoginGifts.h"

namespace game {

// id and cid are separate int fields; swapping their members here would compile and exchange the
// two values unnoticed.
void CLoginGiftsVo::declare(rt::Describer<CLoginGiftsVo>& d) {
    d.variable("name_lang_id", &CLoginGiftsVo::name_lang_id);
    d.variable("qty", &CLoginGiftsVo::qty);
    d.variable("icon", &CLoginGiftsVo::icon);
    d.variable("description_lang_id", &CLoginGiftsVo::description_lang_id);
    d.variable("id", &CLoginGiftsVo::id);
    d.variable("cid", &CLoginGiftsVo::cid);
}

void CLoginGiftsDBModel::declare(rt::Describer<CLoginGiftsDBModel>&) {}

void CLoginGiftsDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CLoginGiftsVo>());
}

} // namespace game
