/*
 * Registers the egg record's fields by name and has its table model convert raw rows into that
 * record class.
 */
#include "game/modules/config/models/tables/CEgg.h"

namespace game {

void CEggVo::declare(rt::Describer<CEggVo>& d) {
    d.variable("childrenBeast", &CEggVo::childrenBeast);
    d.variable("name_lang_id", &CEggVo::name_lang_id);
    d.variable("tip_lang_id", &CEggVo::tip_lang_id);
    d.variable("quality", &CEggVo::quality);
    d.variable("icon", &CEggVo::icon);
    d.variable("id", &CEggVo::id);
    d.variable("description_lang_id", &CEggVo::description_lang_id);
    d.variable("price", &CEggVo::price);
}

void CEggDBModel::declare(rt::Describer<CEggDBModel>&) {}

// The class passed in is ignored; getCEggVo expects CEggVo records, so that class is always given.
void CEggDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CEggVo>());
}

} // namespace game
